/*
 * Puts its own message box handler in place, which records a box before answering it, and gives
 * the previous handler back at the end.
 */
#include "MsgBoxResponder.h"

MsgBoxResponder::MsgBoxResponder()
    : m_previous(MsgBox::SetHandler([this](const QString& text, int32_t style, const QString& title) {
        return Respond(text, style, title);
    }))
{
}

MsgBoxResponder::~MsgBoxResponder()
{
    MsgBox::SetHandler(std::move(m_previous));
}

int32_t MsgBoxResponder::Respond(const QString& text, int32_t style, const QString& title)
{
    m_boxes.push_back({text, style, title});
    // Only the low four bits decide whether it is a question; other style flags are ignored.
    const bool question = (style & 0x0F) == MsgBox::YesNo;
    if (!question)
        return MsgBox::Ok;
    if (m_answers.empty())
        return MsgBox::No;
    const int32_t answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
