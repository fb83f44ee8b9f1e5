/*
 * Pins down the text format that one converter writes and reads for single values, arrays of one
 * or two dimensions, and list boxes. Commas part elements or rows and colons part columns, while
 * switches and bytes follow each other without a separator inside a row. Writers replace the text
 * passed in; readers fill an array that the caller has already sized, so the tests preset its
 * elements to tell written ones from kept ones. Failures are compared by the error number that
 * NumberRaisedBy hands back.
 */
#include "RaisedError.h"
#include "RuntimeError.h"
#include "clsStringConvert.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

const clsStringConvert convert;

// Counts in ten-thousandths so that expected amounts are exact integers: 15000 is 1.5 and 1 is
// 0.0001.
Currency Cur(int64_t tenThousandths)
{
    return Currency::FromTenThousandths(tenThousandths);
}

}

TEST(clsStringConvert, SwitchesAreOnlyOnForExactlyOne)
{
    QString text;
    convert.BooleanToString(true, text);
    EXPECT_EQ(text, QStringLiteral("1"));
    convert.BooleanToString(false, text);
    EXPECT_EQ(text, QStringLiteral("0"));
    for (const char* off : {"0", "", "01", "-1", " 1", "True"}) {
        // Starts as true, so a reader that left the value alone for unknown text would fail here.
        bool value = true;
        convert.StringToBoolean(QString::fromUtf8(off), value);
        EXPECT_FALSE(value) << off;
    }
    bool value = false;
    convert.StringToBoolean(QStringLiteral("1"), value);
    EXPECT_TRUE(value);
}

TEST(clsStringConvert, Dates)
{
    QString text;
    convert.DateToString(QDate(), text);
    EXPECT_EQ(text, QStringLiteral("Nothing"));
    convert.DateToString(QDate(2024, 3, 7), text);
    EXPECT_EQ(text, QStringLiteral("2024/03/07"));

    QDate date(2000, 1, 1);
    convert.StringToDate(QStringLiteral("Nothing"), date);
    EXPECT_TRUE(date.isNull());
    // Set again because the call before left a null date, which would let the next check pass
    // without any work done.
    date = QDate(2000, 1, 1);
    convert.StringToDate(QString(), date);
    EXPECT_TRUE(date.isNull());
    for (const char* written : {"2024/03/07", "2024/3/7", "2024-03-07"}) {
        convert.StringToDate(QString::fromUtf8(written), date);
        EXPECT_EQ(date, QDate(2024, 3, 7)) << written;
    }
    // A known date goes in first, so the last check can show that neither failed read touched it.
    date = QDate(2000, 1, 1);
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToDate(QStringLiteral("tomorrow"), date); }), RuntimeError::TypeMismatch);
    // The form is right but February has no 30th day, so the calendar is checked as well as the
    // pattern.
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToDate(QStringLiteral("2024/02/30"), date); }), RuntimeError::TypeMismatch);
    EXPECT_EQ(date, QDate(2000, 1, 1));
}

TEST(clsStringConvert, WritersJoinRowsAndColumns)
{
    QString text;
    convert.Long2ToString(BoundedArray2<int32_t>::From(0, 0, {{1, 2, 3}, {4, 5, 6}}), text);
    EXPECT_EQ(text, QStringLiteral("1:2:3,4:5:6"));
    convert.Long1ToString(BoundedArray<int32_t>::From(0, {-7, 0, 2147483647}), text);
    EXPECT_EQ(text, QStringLiteral("-7,0,2147483647"));
    convert.Boolean1ToString(BoundedArray<bool>::From(0, {true, false, true}), text);
    EXPECT_EQ(text, QStringLiteral("101"));
    convert.Boolean2ToString(BoundedArray2<bool>::From(0, 0, {{true, false}, {false, false}}), text);
    EXPECT_EQ(text, QStringLiteral("10,00"));
    // Bytes are written in full with nothing between them: 1 and 12 become "112", so the column
    // borders can't be told from the text.
    convert.Byte2ToString(BoundedArray2<uint8_t>::From(0, 0, {{1, 12}, {255, 0}}), text);
    EXPECT_EQ(text, QStringLiteral("112,2550"));
    // Trailing zeros are dropped, and the point with them for whole amounts: 15000 gives "1.5",
    // 20000 gives "2".
    convert.Currency1ToString(BoundedArray<Currency>::From(0, {Cur(15000), Cur(20000), Cur(-2500), Cur(1)}), text);
    EXPECT_EQ(text, QStringLiteral("1.5,2,-0.25,0.0001"));
    convert.Currency2ToString(BoundedArray2<Currency>::From(0, 0, {{Cur(10000), Cur(0)}}), text);
    EXPECT_EQ(text, QStringLiteral("1:0"));
    // Commas inside an element are not escaped, so these three elements would split into four
    // pieces when read.
    convert.String1ToString(BoundedArray<QString>::From(0, {QStringLiteral("a"), QString(), QStringLiteral("b,c")}), text);
    EXPECT_EQ(text, QStringLiteral("a,,b,c"));
    convert.String2ToString(BoundedArray2<QString>::From(0, 0, {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")}}), text);
    EXPECT_EQ(text, QStringLiteral("a:b,c:d"));
}

TEST(clsStringConvert, OneDimensionReadersFillWhatBothHave)
{
    auto longs = BoundedArray<int32_t>::From(0, {9, 9, 9, 9, 9});
    convert.StringToLong1(QStringLiteral("1,2"), longs);
    EXPECT_EQ(longs, BoundedArray<int32_t>::From(0, {1, 2, 9, 9, 9}));
    auto three = BoundedArray<int32_t>::From(0, {9, 9, 9});
    convert.StringToLong1(QStringLiteral("1,2,3,4,5,6"), three);
    EXPECT_EQ(three, BoundedArray<int32_t>::From(0, {1, 2, 3}));
    // Empty text writes nothing and raises nothing, unlike "1,", whose empty second piece is a
    // type mismatch.
    convert.StringToLong1(QString(), three);
    EXPECT_EQ(three, BoundedArray<int32_t>::From(0, {1, 2, 3}));

    auto texts = BoundedArray<QString>::From(0, {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")});
    // A colon has no meaning in one dimension and stays part of the element.
    convert.StringToString1(QStringLiteral("a,b:c"), texts);
    EXPECT_EQ(texts, BoundedArray<QString>::From(0, {QStringLiteral("a"), QStringLiteral("b:c"), QStringLiteral("x")}));

    auto decimals = BoundedArray<Currency>::From(0, {Cur(0), Cur(0), Cur(0), Cur(0)});
    // 0.00005 is half a unit and goes to 0, 0.00015 is one and a half units and goes to 2. The
    // blank before -2 is accepted.
    convert.StringToCurrency1(QStringLiteral("1.5, -2,0.00005,0.00015"), decimals);
    EXPECT_EQ(decimals, BoundedArray<Currency>::From(0, {Cur(15000), Cur(-20000), Cur(0), Cur(2)})) << "half rounds to even";

    auto switches = BoundedArray<bool>::From(0, {true, true, true, true});
    // Switches past the end of the text are turned off rather than kept: the fourth has no
    // character and still becomes false.
    convert.StringToBoolean1(QStringLiteral("10x"), switches);
    EXPECT_EQ(switches, BoundedArray<bool>::From(0, {true, false, false, false}));
}

TEST(clsStringConvert, TwoDimensionReadersFillRowByRow)
{
    auto longs = BoundedArray2<int32_t>::From(0, 0, {{9, 9, 9}, {9, 9, 9}});
    // The first row brings one column, so its other two keep 9, and the second row still starts at
    // its own first column.
    convert.StringToLong2(QStringLiteral("1,4:5:6"), longs);
    EXPECT_EQ(longs, BoundedArray2<int32_t>::From(0, 0, {{1, 9, 9}, {4, 5, 6}}));

    auto texts = BoundedArray2<QString>::From(0, 0, {{QStringLiteral("x"), QStringLiteral("x")}});
    convert.StringToString2(QStringLiteral("a:b:c,d"), texts);
    EXPECT_EQ(texts, BoundedArray2<QString>::From(0, 0, {{QStringLiteral("a"), QStringLiteral("b")}}));

    auto switches = BoundedArray2<bool>::From(0, 0, {{true, true, true}, {true, true, true}, {true, true, true}});
    // Inside a row that the text has, missing characters turn switches off; the third row is
    // absent from the text and stays as it was.
    convert.StringToBoolean2(QStringLiteral("1,01"), switches);
    EXPECT_EQ(switches, BoundedArray2<bool>::From(0, 0, {{true, false, false}, {false, true, false}, {true, true, true}}));

    auto bytes = BoundedArray2<uint8_t>::From(0, 0, {{0, 0}, {0, 0}});
    convert.StringToByte2(QStringLiteral("12,34"), bytes);
    EXPECT_EQ(bytes, BoundedArray2<uint8_t>::From(0, 0, {{1, 2}, {3, 4}}));

    QString text;
    // 12 and 3 are written as "123". Reading takes 1 and 2 for the two columns, has no column for
    // the 3, and leaves the second row alone.
    convert.Byte2ToString(BoundedArray2<uint8_t>::From(0, 0, {{12, 3}}), text);
    convert.StringToByte2(text, bytes);
    EXPECT_EQ(bytes, BoundedArray2<uint8_t>::From(0, 0, {{1, 2}, {3, 4}})) << "one digit per element on the way back";
}

TEST(clsStringConvert, FailuresPassToTheCallerAndKeepWhatWasWritten)
{
    auto longs = BoundedArray<int32_t>::From(0, {9, 9, 9});
    // Elements are stored one by one: the 1 is in place before "x" fails, and the third element is
    // not reached.
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToLong1(QStringLiteral("1,x,3"), longs); }), RuntimeError::TypeMismatch);
    EXPECT_EQ(longs, BoundedArray<int32_t>::From(0, {1, 9, 9}));
    // One more than the largest 32-bit integer, 2147483647.
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToLong1(QStringLiteral("2147483648"), longs); }), RuntimeError::Overflow);
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToLong1(QStringLiteral("1,"), longs); }), RuntimeError::TypeMismatch);

    auto bytes = BoundedArray2<uint8_t>::From(0, 0, {{0, 0, 0}});
    // Bytes need a digit for every column of a row, where switches take a missing character as
    // off.
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToByte2(QStringLiteral("12"), bytes); }), RuntimeError::TypeMismatch) << "a missing digit";
    EXPECT_EQ(bytes, BoundedArray2<uint8_t>::From(0, 0, {{1, 2, 0}}));
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToByte2(QStringLiteral("1a3"), bytes); }), RuntimeError::TypeMismatch);

    auto decimals = BoundedArray<Currency>::From(0, {Cur(0)});
    // Only one element exists, so "5x" is not converted and no error is raised.
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToCurrency1(QStringLiteral("1,5x"), decimals); }), 0);
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToCurrency1(QStringLiteral("."), decimals); }), RuntimeError::TypeMismatch);
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToCurrency1(QStringLiteral("99999999999999999999"), decimals); }), RuntimeError::Overflow);
}

TEST(clsStringConvert, ArraysOutsideIndexZeroFail)
{
    QString text = QStringLiteral("kept");
    // An array without elements has no index 0, so writing it is an error and does not give empty
    // text.
    BoundedArray<int32_t> none;
    EXPECT_EQ(NumberRaisedBy([&] { convert.Long1ToString(none, text); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToLong1(QStringLiteral("1"), none); }), RuntimeError::SubscriptOutOfRange);
    // Two elements are there, but they begin at index 1, and the converter starts at 0.
    auto fromOne = BoundedArray<int32_t>::From(1, {1, 2});
    EXPECT_EQ(NumberRaisedBy([&] { convert.Long1ToString(fromOne, text); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(text, QStringLiteral("kept"));
    auto grid = BoundedArray2<bool>::From(1, 0, {{true}});
    EXPECT_EQ(NumberRaisedBy([&] { convert.StringToBoolean2(QStringLiteral("0"), grid); }), RuntimeError::SubscriptOutOfRange);
}

TEST(clsStringConvert, ListBoxes)
{
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    // A line counts when a line break ends it, so the last break adds no empty fourth row. The old
    // item is cleared first.
    convert.StringtoListbox(QStringLiteral("a\r\nb\r\nc\r\n"), list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("c"));
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(list.item(2)->isSelected());

    QString text;
    // The writer puts breaks between rows but none after the last. Since the reader drops an
    // unended last line, this text read back would give just a and b.
    convert.ListboxToString(list, text);
    EXPECT_EQ(text, QStringLiteral("a\r\nb\r\nc"));

    convert.StringtoListbox(QStringLiteral("x\r\ntail"), list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("x"));

    // Empty text still clears the list, and with no rows there is nothing to select.
    convert.StringtoListbox(QString(), list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentRow(), -1);
    convert.ListboxToString(list, text);
    EXPECT_EQ(text, QString());
}
