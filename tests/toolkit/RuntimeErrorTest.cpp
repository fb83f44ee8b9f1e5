/*
 * Pins down what a RuntimeError reports in its two forms: made from a number alone, it looks up
 * its description and takes the program's name as source; made with a description and a source, it
 * keeps both. Japanese texts are compared as QString, decoded from UTF-8.
 */
#include "QStringPrinter.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

// Every number the program raises is described as the Japanese system describes it, and the program's
// own errors carry its name as their source.
TEST(RuntimeError, DescriptionsAreTheJapaneseSystemsTexts)
{
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {
        {5, "プロシージャの呼び出し、または引数が不正です。"},
        {6, "オーバーフローしました。"},
        {7, "メモリが不足しています。"},
        {9, "インデックスが有効範囲にありません。"},
        {11, "0 で除算しました。"},
        {13, "型が一致しません。"},
        {52, "ファイル名または番号が不正です。"},
        {53, "ファイルが見つかりません。"},
        {54, "ファイル モードが不正です。"},
        {55, "ファイルは既に開かれています。"},
        {57, "デバイス I/O エラーです。"},
        {58, "既に同名のファイルが存在しています。"},
        {61, "ディスクの空き容量が不足しています。"},
        {62, "ファイルにこれ以上データがありません。"},
        {70, "書き込みできません。"},
        {75, "パス名が無効です。"},
        {76, "パスが見つかりません。"},
        {91, "オブジェクト変数または With ブロック変数が設定されていません。"},
        {380, "プロパティの値が不正です。"},
        {438, "オブジェクトは、このプロパティまたはメソッドをサポートしていません。"},
        {440, "オートメーション エラーです。"},
        {727, "その名前のコントロールは既にあります。"},
        {1004, "アプリケーション定義またはオブジェクト定義のエラーです。"},
        // A number the run-time has no text for.
        {31999, "アプリケーション定義またはオブジェクト定義のエラーです。"},
    };
    for (const auto& c : cases) {
        // Names the failing number, as the checks below are shared by the whole table.
        SCOPED_TRACE(c.number);
        const RuntimeError error(c.number);
        EXPECT_EQ(error.Description(), QString::fromUtf8(c.text));
        EXPECT_EQ(error.Source(), QStringLiteral("Quilmo"));
        // The number follows the text in brackets, so 11 gives "0 で除算しました。 (11)". For 31999 this
        // is what tells it from 1004, whose description it shares.
        EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(c.text) + QStringLiteral(" (") + QString::number(c.number) + QLatin1Char(')'));
    }
}

TEST(RuntimeError, AGivenDescriptionAndSourceStand)
{
    // 440 has a text of its own in the table above, so this shows that the given one wins over it.
    const RuntimeError error(RuntimeError::AutomationError, QStringLiteral("ページが閉じられました"), QStringLiteral("Browser"));
    EXPECT_EQ(error.Number(), 440);
    EXPECT_EQ(error.Description(), QStringLiteral("ページが閉じられました"));
    EXPECT_EQ(error.Source(), QStringLiteral("Browser"));
}
