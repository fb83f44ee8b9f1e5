#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The Open and Save file dialogs; every dialog goes through one replaceable handler, so tests can answer them.
class FileDialog {
public:
    enum class Mode { Open, OpenMany, Save };

    struct Request {
        QWidget* owner = nullptr;
        Mode mode = Mode::Open;
        QString title;
        QString directory;
        // Offered in the name field.
        QString fileName;
        // In Qt's form: "Text (*.txt *.log)".
        QStringList nameFilters;
        // Zero-based index into nameFilters of the filter shown first.
        int selectedFilter = 0;
    };

    using Handler = std::function<QStringList(const Request& request)>;

    // Shows a modal dialog and returns the chosen paths; none when the user cancelled.
    // A save dialog asks before an existing file is replaced.
    static QStringList Show(const Request& request);

    // Replaces the handler and returns the one before; an empty handler restores the real dialogs.
    static Handler SetHandler(Handler handler);
};
