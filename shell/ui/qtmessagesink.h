#pragma once
// The desktop program's message sink: modal message boxes owned by the main window.

#include "shell/messagesink.h"

#include <QPointer>
#include <QWidget>

namespace kavro::ui {

class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* dono = nullptr) : dono_(dono) {}
    void setDono(QWidget* dono) { dono_ = dono; }

    void show(MessageKind kind, const QString& text, const QString& caption = {}) override;
    bool ask(const QString& question, bool defaultYes, const QString& caption = {}) override;

private:
    QPointer<QWidget> dono_;
};

} // namespace kavro::ui
