// SPDX-License-Identifier: MIT
#include "runtime/qt/error_report.h"

#include "runtime/qt/message.h"
#include "runtime/qt/shown_text.h"
#include "runtime/texts.h"

namespace runtime {

QString reportText(const Error& error) {
    // What the user typed is quoted shortened and made safe; the program's own writing (an
    // equation and its solution, kept within a line's length by the calculation) is whole.
    const QString text = QString::fromStdString(error.text());
    return translated(
        texts::errorSentence(error.kind(), error.subject()),
        {error.quotesTyping() ? quotable(text) : text, QString::fromStdString(error.answer())});
}

void reportError(QWidget* parent, const QString& text) {
    showMessage(parent, text, QMessageBox::Warning);
}

} // namespace runtime
