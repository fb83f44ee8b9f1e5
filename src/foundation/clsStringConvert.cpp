/*
 * Converts dates, switches, numbers, texts and list box entries to a single text and back. Writers
 * of arrays go through Join1 or Join2, and most array readers go through Read1, Read2 or
 * ReadCharacters2; each of these helpers receives a small function that converts one element. The
 * caller's array sets the size: readers fill it from index 0 within its bounds and do not resize
 * it. A field that cannot be converted raises a RuntimeError, and elements stored before that
 * point keep their new values.
 */
#include "clsStringConvert.h"

#include "ListBox.h"
#include "RuntimeError.h"

#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString RowSeparator = QStringLiteral(",");
const QString ColumnSeparator = QStringLiteral(":");

// The empty text has no field at all, not one empty field.
QStringList Fields(const QString& text, const QString& separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

// The last index that both the array and the text can supply. No fields give -1, so the callers'
// loops do not run; surplus fields are ignored.
int32_t LastIndex(int32_t upper, const QStringList& fields)
{
    return std::min(upper, static_cast<int32_t>(fields.size()) - 1);
}

// Blanks around a number are allowed; a whole number too large for the type is an overflow, anything else
// that is not a number a type mismatch.
int64_t ToWhole(const QString& text, int64_t lowest, int64_t highest)
{
    const QString field = text.trimmed();
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok);
    if (ok && value >= lowest && value <= highest)
        return value;
    // toLongLong fails alike for huge numbers and for non-numbers, so the pattern tells them
    // apart. For a byte, "300" is an overflow, while "1.5" and the empty text are type mismatches.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    throw RuntimeError(digits.match(field).hasMatch() ? RuntimeError::Overflow : RuntimeError::TypeMismatch);
}

int32_t ToLong(const QString& text)
{
    return static_cast<int32_t>(ToWhole(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

uint8_t ToByte(const QString& text)
{
    return static_cast<uint8_t>(ToWhole(text, 0, 255));
}

// Up to four places are kept exactly; further places round half to even, as decimals do.
Currency ToCurrency(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    // Both digit groups may be empty in the pattern, so this check rejects "", "-" and "." while
    // "5." and ".5" pass.
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        throw RuntimeError(RuntimeError::TypeMismatch);
    const QString places = match.captured(3);
    bool ok = false;
    // The number is built as a count of ten-thousandths: "12.3" becomes "12" followed by "3000",
    // which is 123000. Padding on the right keeps each decimal place at its proper weight.
    qlonglong value = (match.captured(2) + places.left(4).leftJustified(4, QLatin1Char('0'))).toLongLong(&ok);
    if (!ok)
        throw RuntimeError(RuntimeError::Overflow);
    const QString rest = places.mid(4);
    if (!rest.isEmpty()) {
        const QChar first = rest.at(0);
        // A first dropped digit of 5 is over half only when a nonzero digit follows it; otherwise
        // it is an exact half.
        const bool overHalf = first > QLatin1Char('5') || (first == QLatin1Char('5') && rest.mid(1).contains(nonZero));
        const bool exactHalf = first == QLatin1Char('5') && !overHalf;
        // An exact half moves only an odd count: "1.00015" goes from 10001 to 10002, while
        // "1.00005" stays at 10000.
        if (overHalf || (exactHalf && value % 2 != 0)) {
            // Adding one to the largest value would be undefined signed overflow, so it is refused
            // first.
            if (value == std::numeric_limits<qlonglong>::max())
                throw RuntimeError(RuntimeError::Overflow);
            ++value;
        }
    }
    // The sign is applied after rounding, so negative amounts round as their positive counterparts
    // do: "-1.00015" gives -10002.
    return Currency::FromTenThousandths(match.captured(1) == QLatin1String("-") ? -value : value);
}

QString CurrencyText(const Currency& value)
{
    QString text = value.ToString();
    // Zeros go first, then a point left bare: "12.5000" becomes "12.5", and "12.0000" passes
    // through "12." to "12".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString Switch(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Exactly "1" is on; any other text, including "true" or the empty text, is off without an error.
bool IsOn(const QString& text)
{
    return text == QLatin1String("1");
}

// The separator stands only between elements. An empty one runs them together, so the switches on,
// off, on give "101".
template <typename T, typename ToText>
QString Join1(const BoundedArray<T>& array, const QString& separator, ToText toText)
{
    QString text;
    const int32_t upper = array.UBound();
    for (int32_t i = 0; i <= upper; ++i) {
        text += toText(array[i]);
        if (i < upper)
            text += separator;
    }
    return text;
}

// Rows are joined with "," and columns with the given separator: rows 1, 2 and 3, 4 give "1:2,3:4"
// when that is ":".
template <typename T, typename ToText>
QString Join2(const BoundedArray2<T>& array, const QString& columnSeparator, ToText toText)
{
    QString text;
    const int32_t rows = array.UBound(1);
    const int32_t columns = array.UBound(2);
    for (int32_t i = 0; i <= rows; ++i) {
        for (int32_t j = 0; j <= columns; ++j) {
            text += toText(array(i, j));
            if (j < columns)
                text += columnSeparator;
        }
        if (i < rows)
            text += RowSeparator;
    }
    return text;
}

// Elements without a field keep their old value: "7,8" read into three elements sets the first two
// and leaves the third.
template <typename T, typename FromText>
void Read1(const QString& text, BoundedArray<T>& array, FromText fromText)
{
    const int32_t upper = array.UBound();
    const QStringList fields = Fields(text, RowSeparator);
    const int32_t last = LastIndex(upper, fields);
    for (int32_t i = 0; i <= last; ++i)
        array[i] = fromText(fields.at(i));
}

template <typename T, typename FromText>
void Read2(const QString& text, BoundedArray2<T>& array, FromText fromText)
{
    const int32_t rowUpper = array.UBound(1);
    const int32_t columnUpper = array.UBound(2);
    const QStringList rows = Fields(text, RowSeparator);
    const int32_t lastRow = LastIndex(rowUpper, rows);
    for (int32_t i = 0; i <= lastRow; ++i) {
        // An empty row text has no fields, so that row of the array keeps its old values.
        const QStringList columns = Fields(rows.at(i), ColumnSeparator);
        const int32_t lastColumn = LastIndex(columnUpper, columns);
        for (int32_t j = 0; j <= lastColumn; ++j)
            array(i, j) = fromText(columns.at(j));
    }
}

// Character j + 1 of a row for column j, over every column of the array; past the row's end the character is empty.
template <typename T, typename FromCharacter>
void ReadCharacters2(const QString& text, BoundedArray2<T>& array, FromCharacter fromCharacter)
{
    const int32_t rowUpper = array.UBound(1);
    const int32_t columnUpper = array.UBound(2);
    const QStringList rows = Fields(text, RowSeparator);
    const int32_t lastRow = LastIndex(rowUpper, rows);
    for (int32_t i = 0; i <= lastRow; ++i) {
        // The loop runs to the array's last column, not the text's, so every cell of a row present
        // in the text is overwritten. Rows the text lacks stay as they were.
        for (int32_t j = 0; j <= columnUpper; ++j)
            array(i, j) = fromCharacter(rows.at(i).mid(j, 1));
    }
}

QString Number(int32_t value) { return QString::number(value); }
QString Same(const QString& value) { return value; }

}

void clsStringConvert::DateToString(const QDate& dtmValue, QString& Value) const
{
    Value = dtmValue.isNull() ? QStringLiteral("Nothing") : dtmValue.toString(QStringLiteral("yyyy/MM/dd"));
}

void clsStringConvert::StringToDate(const QString& Value, QDate& dtmValue) const
{
    // "Nothing" is what DateToString writes for a null date, so both it and the empty text give a
    // null date back.
    if (Value.isEmpty() || Value == QLatin1String("Nothing")) {
        dtmValue = QDate();
        return;
    }
    const QString text = Value.trimmed();
    const QLocale system = QLocale::system();
    // The fixed year-first forms come before the system locale's, so a text that fits them reads
    // the same under any user setting. The first valid date wins; if none is valid, dtmValue stays
    // unchanged and the error is raised.
    for (const QDate& date : {QDate::fromString(text, QStringLiteral("yyyy/M/d")), QDate::fromString(text, Qt::ISODate),
                              system.toDate(text, QLocale::ShortFormat), system.toDate(text, QLocale::LongFormat)}) {
        if (date.isValid()) {
            dtmValue = date;
            return;
        }
    }
    throw RuntimeError(RuntimeError::TypeMismatch);
}

void clsStringConvert::BooleanToString(bool blnValue, QString& Value) const
{
    Value = Switch(blnValue);
}

void clsStringConvert::StringToBoolean(const QString& Value, bool& blnValue) const
{
    blnValue = IsOn(Value);
}

void clsStringConvert::Boolean1ToString(const BoundedArray<bool>& blnValue, QString& Value) const
{
    Value = Join1(blnValue, QString(), Switch);
}

void clsStringConvert::StringToBoolean1(const QString& Value, BoundedArray<bool>& blnValue) const
{
    const int32_t upper = blnValue.UBound();
    // Unlike Read1, this writes every element: "1" read into three elements gives true, false,
    // false.
    for (int32_t i = 0; i <= upper; ++i)
        blnValue[i] = IsOn(Value.mid(i, 1));
}

void clsStringConvert::Boolean2ToString(const BoundedArray2<bool>& blnValue, QString& Value) const
{
    Value = Join2(blnValue, QString(), Switch);
}

void clsStringConvert::StringToBoolean2(const QString& Value, BoundedArray2<bool>& blnValue) const
{
    // A cell past the end of a short row becomes false, since IsOn gets the empty text.
    ReadCharacters2(Value, blnValue, IsOn);
}

void clsStringConvert::Byte2ToString(const BoundedArray2<uint8_t>& blnValue, QString& Value) const
{
    Value = Join2(blnValue, QString(), [](uint8_t value) { return QString::number(value); });
}

void clsStringConvert::StringToByte2(const QString& Value, BoundedArray2<uint8_t>& blnValue) const
{
    // A row shorter than the array raises a type mismatch, since ToByte gets the empty text for
    // the first absent column.
    ReadCharacters2(Value, blnValue, ToByte);
}

void clsStringConvert::Long1ToString(const BoundedArray<int32_t>& lngValue, QString& Value) const
{
    Value = Join1(lngValue, RowSeparator, Number);
}

void clsStringConvert::StringToLong1(const QString& Value, BoundedArray<int32_t>& lngValue) const
{
    Read1(Value, lngValue, ToLong);
}

void clsStringConvert::Long2ToString(const BoundedArray2<int32_t>& lngValue, QString& Value) const
{
    Value = Join2(lngValue, ColumnSeparator, Number);
}

void clsStringConvert::StringToLong2(const QString& Value, BoundedArray2<int32_t>& lngValue) const
{
    Read2(Value, lngValue, ToLong);
}

void clsStringConvert::Currency1ToString(const BoundedArray<Currency>& curValue, QString& Value) const
{
    Value = Join1(curValue, RowSeparator, CurrencyText);
}

void clsStringConvert::StringToCurrency1(const QString& Value, BoundedArray<Currency>& curValue) const
{
    Read1(Value, curValue, ToCurrency);
}

void clsStringConvert::Currency2ToString(const BoundedArray2<Currency>& curValue, QString& Value) const
{
    Value = Join2(curValue, ColumnSeparator, CurrencyText);
}

void clsStringConvert::StringToCurrency2(const QString& Value, BoundedArray2<Currency>& curValue) const
{
    // "1.5:2,3" read into two rows of two sets three cells; the second cell of the second row
    // keeps its value.
    Read2(Value, curValue, ToCurrency);
}

void clsStringConvert::String1ToString(const BoundedArray<QString>& strSource, QString& Value) const
{
    Value = Join1(strSource, RowSeparator, Same);
}

void clsStringConvert::StringToString1(const QString& Value, BoundedArray<QString>& strSource) const
{
    // Texts are stored as they stand, with their blanks. "a,,b" stores an empty text in the middle
    // element, but a wholly empty Value changes nothing.
    Read1(Value, strSource, Same);
}

void clsStringConvert::String2ToString(const BoundedArray2<QString>& strSource, QString& Value) const
{
    Value = Join2(strSource, ColumnSeparator, Same);
}

void clsStringConvert::StringToString2(const QString& Value, BoundedArray2<QString>& strSource) const
{
    Read2(Value, strSource, Same);
}

void clsStringConvert::ListboxToString(const QListWidget& lstValue, QString& Value) const
{
    QStringList items;
    for (int i = 0; i < lstValue.count(); ++i)
        items.append(lstValue.item(i)->text());
    Value = items.join(LineEnd);
}

void clsStringConvert::StringtoListbox(const QString& Value, QListWidget& lstValue) const
{
    lstValue.clear();
    QStringList parts = Value.split(LineEnd);
    parts.removeLast();
    lstValue.addItems(parts);
    // An empty list has no last entry to select, so the index is then left alone.
    if (lstValue.count() > 0)
        ListBox::SetListIndex(lstValue, lstValue.count() - 1);
}
