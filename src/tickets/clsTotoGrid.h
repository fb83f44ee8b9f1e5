#pragma once

#include "Lottery.h"

#include <QString>
#include <cstdint>
#include <memory>

class PictureBox;
class clsGrid;
class clsGridKq;
class clsTotoFileCsv;
class clsTotoFileQlm;

// The sheet list: loads a prediction file through the reader of its format and shows one numbered row
// per sheet of up to ten entries, with the sheet's entry count, send status and completion mark.
// A sheet's status lives only in its row's cell texts, so every member reads the body afresh:
// page events run nested while a step waits and may move the selection in between.
class clsTotoGrid {
public:
    clsTotoGrid();
    ~clsTotoGrid();
    clsTotoGrid(const clsTotoGrid&) = delete;
    clsTotoGrid& operator=(const clsTotoGrid&) = delete;

    // Builds the header strip on objTop and the body on objPictureBox; the list starts empty.
    void Initialize(PictureBox* objTop, PictureBox* objPictureBox);

    [[nodiscard]] Lottery::KujiType KujiType() const { return m_KujiType; }
    // The row the last GetCheckData looked at, which NextSelect completes; 0 when none.
    [[nodiscard]] int32_t CurrentSheet() const { return m_CurrentSheet; }
    // Whether the sheet last reported as sent was the last sheet of the list.
    [[nodiscard]] bool Last() const { return m_Last; }
    // The caption of the completion column.
    void SetTopMenu(const QString& strValue);

    // Both loads return true whatever the reader found: the reader has told the user about a bad file.
    // A file of more sheets than the body can scroll to is shown with its error and listed as one without entries.
    bool CsvFileLoad(const QString& strFileName);
    bool QlmFileLoad(const QString& strFileName, Lottery::Kaisaikai& lngKaisaikai, Lottery::Kumi& lngKumi);

    // The selected sheet's marks and number; asks before a sheet is sent again. False with blnCancel
    // set when there is nothing to send or the user said No; false alone when no row is selected.
    bool GetCheckData(Lottery::CheckData& blnCheck, int32_t& lngPage, bool& blnCancel);
    // Records the send result of the sheet taken last.
    bool SetSendDataMessage(bool blnSend);
    // Marks the sheet taken last complete and selects the next row.
    void NextSelect();
    // Whether the purchase or reservation step may go on; asks when the sheet taken last is complete.
    bool KYCheck(const QString& strType);
    // Whether every sheet is complete.
    bool AllCheck();

    // The grids the list is drawn with, for reading what it shows; only after Initialize.
    [[nodiscard]] const clsGrid& Header() const;
    [[nodiscard]] const clsGridKq& Body() const;

private:
    enum Format : int32_t { FormatNone = 0, FormatCsv = 1, FormatQlm = 2 };

    void RequireInitialized() const;
    void ClearSheetList();
    // Whether the entries are listed; a failure is reported under the loading member's name.
    bool ShowSheetList(const QString& member, int32_t count, Lottery::KujiType kind);
    [[nodiscard]] QString Cell(int32_t column, int32_t row) const;

    std::unique_ptr<clsGrid> HeaderGrid;
    std::unique_ptr<clsGridKq> SheetGrid;
    std::unique_ptr<clsTotoFileCsv> CsvFile;
    std::unique_ptr<clsTotoFileQlm> QlmFile;
    int32_t SheetTotal = 0;
    int32_t m_CurrentSheet = 0;
    Lottery::KujiType m_KujiType = Lottery::KujiNone;
    bool m_Last = false;
    int32_t LoadedFormat = FormatNone;
};
