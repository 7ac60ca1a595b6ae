// SPDX-License-Identifier: MIT
#include "runtime/qt/error_report.h"

#include "runtime/qt/message.h"
#include "runtime/qt/shown_text.h"
#include "runtime/texts.h"

namespace runtime {

QString reportText(const Error& error) {
    // What the user typed is quoted shortened and made safe; the program's own writing (an
    // equation and its solution, kept within a line's length by the calculation) is whole, and
    // not broken across lines where the box wraps the sentence: "2x − 4 = 0".
    const auto unbroken = [](QString written) {
        return written.replace(QLatin1Char(' '), QChar(0x00A0));
    };
    const QString text = QString::fromStdString(error.text());
    return translated(texts::errorSentence(error.kind(), error.subject()),
                      {error.quotesTyping() ? quotable(text) : unbroken(text),
                       unbroken(QString::fromStdString(error.answer()))});
}

void reportError(QWidget* parent, const QString& text) {
    showMessage(parent, text, QMessageBox::Warning);
}

} // namespace runtime
