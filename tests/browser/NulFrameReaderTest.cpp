/*
 * Feeds NulFrameReader bytes cut at various places and checks that it hands out each message ended
 * by a zero byte, whole and in order. Append adds bytes, Next gives one message or nothing, and
 * Clear drops what has begun but not ended.
 */
#include "NulFrameReader.h"

#include <QByteArrayList>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct FramingCase {
    const char* name;
    // The bytes as they arrive, piece by piece.
    QByteArrayList pieces;
    // Without the zero byte that ended them.
    QByteArrayList messages;
};

// GoogleTest finds this by its name and prints the case's name instead of its bytes.
void PrintTo(const FramingCase& framing, std::ostream* out)
{
    *out << framing.name;
}

class NulFrameReaderTest : public ::testing::TestWithParam<FramingCase> {};

QByteArray Nul(const char* text)
{
    QByteArray bytes(text);
    // The constructor stops at the text's own terminator and leaves it out, so the zero byte is
    // added by hand.
    bytes.append('\0');
    return bytes;
}

}

TEST_P(NulFrameReaderTest, HandsOutEveryWholeMessageInOrderAndNoPartOne)
{
    NulFrameReader reader;
    QByteArrayList messages;
    // One piece can end several messages, so the reader is emptied after each.
    for (const QByteArray& piece : GetParam().pieces) {
        reader.Append(piece);
        while (const auto message = reader.Next())
            messages.append(*message);
    }
    EXPECT_EQ(messages, GetParam().messages);
}

// An empty message counts too: a, bc and a lone zero byte in one piece give three messages, the
// last of them empty.
INSTANTIATE_TEST_SUITE_P(
    Pieces, NulFrameReaderTest,
    ::testing::Values(FramingCase{"OneMessage", {Nul("{\"id\":1}")}, {"{\"id\":1}"}},
                      FramingCase{"SeveralInOnePiece", {Nul("a") + Nul("bc") + Nul("")}, {"a", "bc", ""}},
                      FramingCase{"OneSplitOverPieces", {"{\"id\"", ":2", Nul("}")}, {"{\"id\":2}"}},
                      FramingCase{"EndAndNextStartInOnePiece", {"ab", Nul("c") + "de", Nul("f")}, {"abc", "def"}},
                      FramingCase{"AnUnfinishedOneWaits", {Nul("done") + "still coming"}, {"done"}},
                      FramingCase{"TextInUtf8", {Nul("目的のページ")}, {"目的のページ"}}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

TEST(NulFrameReaderClearTest, AMessageBegunByASenderThatWentIsDropped)
{
    NulFrameReader reader;
    reader.Append("half of a mess");
    EXPECT_FALSE(reader.Next());
    // Without this the rest would join the next message as "half of a messnext".
    reader.Clear();
    reader.Append(Nul("next"));
    EXPECT_EQ(reader.Next(), QByteArray("next"));
    EXPECT_FALSE(reader.Next());
}
