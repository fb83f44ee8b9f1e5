#pragma once

#include "MsgBox.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// Answers the program's message boxes from a script and records every box shown,
// for the life of the object.
class MsgBoxResponder {
public:
    struct Box {
        QString text;
        int32_t style;
        QString title;
    };

    MsgBoxResponder();
    ~MsgBoxResponder();
    MsgBoxResponder(const MsgBoxResponder&) = delete;
    MsgBoxResponder& operator=(const MsgBoxResponder&) = delete;

    // The next Yes/No box gets this answer; a box without a scripted answer gets OK, or No for a question.
    void Answer(int32_t result) { m_answers.push_back(result); }

    [[nodiscard]] const std::vector<Box>& Boxes() const { return m_boxes; }
    [[nodiscard]] size_t Count() const { return m_boxes.size(); }
    [[nodiscard]] const Box& Last() const { return m_boxes.back(); }
    void Clear() { m_boxes.clear(); }

private:
    int32_t Respond(const QString& text, int32_t style, const QString& title);

    std::deque<int32_t> m_answers;
    std::vector<Box> m_boxes;
    MsgBox::Handler m_previous;
};
