#pragma once

#include "BoundedArray.h"
#include "BoundedArray2.h"
#include "Currency.h"

#include <QDate>
#include <QString>
#include <cstdint>

class QListWidget;

// Turns values into single texts and back, so that a switch, a date, an array or a list can be one setting.
// Every member returns its result through its last argument. Arrays are walked from index 0 to their upper
// bound; a reader never resizes its array, fills what both the array and the text have and leaves the rest.
// Nothing is trapped: a field that does not convert or a subscript outside the array raises, and the
// elements written before that keep their new values.
class clsStringConvert {
public:
    // The zero date is the null QDate, written "Nothing".
    void DateToString(const QDate& dtmValue, QString& Value) const;
    // "Nothing" and the empty text give the zero date; "yyyy/mm/dd", ISO and the system's formats are read.
    void StringToDate(const QString& Value, QDate& dtmValue) const;

    // "1" on, "0" off; only exactly "1" reads as on.
    void BooleanToString(bool blnValue, QString& Value) const;
    void StringToBoolean(const QString& Value, bool& blnValue) const;

    // One character per element; reading sets every element, past the end of the text off.
    void Boolean1ToString(const BoundedArray<bool>& blnValue, QString& Value) const;
    void StringToBoolean1(const QString& Value, BoundedArray<bool>& blnValue) const;
    // Rows joined with ","; one character per element within a row.
    void Boolean2ToString(const BoundedArray2<bool>& blnValue, QString& Value) const;
    void StringToBoolean2(const QString& Value, BoundedArray2<bool>& blnValue) const;
    // Each element's decimal text run together within a row; reading takes one digit per element.
    void Byte2ToString(const BoundedArray2<uint8_t>& blnValue, QString& Value) const;
    void StringToByte2(const QString& Value, BoundedArray2<uint8_t>& blnValue) const;

    // Elements joined with ","; in two dimensions columns with ":" and rows with ",".
    void Long1ToString(const BoundedArray<int32_t>& lngValue, QString& Value) const;
    void StringToLong1(const QString& Value, BoundedArray<int32_t>& lngValue) const;
    void Long2ToString(const BoundedArray2<int32_t>& lngValue, QString& Value) const;
    void StringToLong2(const QString& Value, BoundedArray2<int32_t>& lngValue) const;
    // Decimals as their shortest text with "." as the separator.
    void Currency1ToString(const BoundedArray<Currency>& curValue, QString& Value) const;
    void StringToCurrency1(const QString& Value, BoundedArray<Currency>& curValue) const;
    void Currency2ToString(const BoundedArray2<Currency>& curValue, QString& Value) const;
    void StringToCurrency2(const QString& Value, BoundedArray2<Currency>& curValue) const;
    // Texts as they are, unquoted: one holding "," or ":" does not read back as one element.
    void String1ToString(const BoundedArray<QString>& strSource, QString& Value) const;
    void StringToString1(const QString& Value, BoundedArray<QString>& strSource) const;
    void String2ToString(const BoundedArray2<QString>& strSource, QString& Value) const;
    void StringToString2(const QString& Value, BoundedArray2<QString>& strSource) const;

    // The items joined with CR LF, none after the last.
    void ListboxToString(const QListWidget& lstValue, QString& Value) const;
    // Clears the list, adds every part of the text that ends with CR LF and selects the last item.
    void StringtoListbox(const QString& Value, QListWidget& lstValue) const;
};
