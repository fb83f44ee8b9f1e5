/*
 * Reads the state and process group of a process from its stat file under /proc. Both queries
 * treat an unreadable entry as not running, so a process that ends between the listing and the
 * read is left out.
 */
#include "ProcessTable.h"

#include <QDir>
#include <QFile>

namespace {

struct Status {
    char state = 0;
    pid_t group = 0;
};

// The fields after the command name, which may itself hold spaces and brackets.
Status Read(const QString& process)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    // The last bracket ends the name, and 2 skips it and the blank: "12 (a) b) S 1 12" leaves "S",
    // "1", "12", which are state, parent and group.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return {};
    return {fields.at(0).at(0), static_cast<pid_t>(fields.at(2).toInt())};
}

bool Running(const Status& status)
{
    // State 0 is the default from a failed read; 'Z' is a zombie.
    return status.state != 0 && status.state != 'Z';
}

}

namespace ProcessTable {

bool Alive(pid_t process)
{
    return process > 0 && Running(Read(QString::number(process)));
}

std::vector<pid_t> Members(pid_t group)
{
    std::vector<pid_t> members;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        bool numeric = false;
        const pid_t id = static_cast<pid_t>(process.toInt(&numeric));
        if (!numeric)
            continue;
        const Status status = Read(process);
        if (Running(status) && status.group == group)
            members.push_back(id);
    }
    return members;
}

}
