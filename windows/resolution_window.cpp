// SPDX-License-Identifier: MIT
// The window "Resolución": the lines, the graph, its copies and saves.
#include "windows/resolution_window.h"

#include "runtime/qt/error_report.h"
#include "runtime/qt/shown_text.h"
#include "runtime/texts.h"
#include "solver/equation/resolution.h"
#include "solver/exercise/exercise.h"
#include "ui_resolution_window.h"
#include "windows/design.h"
#include "windows/graph/parabola_view.h"
#include "windows/typeset/math_layout.h"
#include "windows/typeset/math_page.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>

#include <functional>

namespace windows {
namespace {

namespace texts = runtime::texts;

// Qt's own file dialog keeps its last folder and history in the user's settings, which this
// program never writes: they go to a folder under /dev/null, which cannot be made. On Windows
// the system's own dialog is used, which keeps nothing of Qt's.
void forgetFileDialogs() {
#ifdef Q_OS_UNIX
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

// A font of a size in pixels, the same on the screen and on a page drawn in screen pixels.
QFont inPixels(QFont font, int pixels, bool bold = false) {
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

ResolutionWindow::ResolutionWindow(QWidget* parent)
    : QWidget(parent), m_ui(new Ui::ResolutionWindow) {
    m_ui->setupUi(this);
    applyDesignFonts(this);
    // A face with every sign of the working (√, ², ₁, −, ≈), as large as text to read.
    m_ui->lines->setFont(inPixels(QFont(shownFace(QStringLiteral("Verdana"))), 14));
    m_ui->graph->setFont(inPixels(QFont(shownFace(QStringLiteral("Verdana"))), 12));
    m_errorReporter = [this](const QString& text) { runtime::reportError(this, text); };

    connect(m_ui->decimals, &QSpinBox::valueChanged, this, [this] {
        // An exercise is read again at the decimals chosen, once; the graph keeps its view.
        if (m_exercise)
            m_exercise = std::make_shared<const solver::Exercise>(
                solver::readExercise(m_typed.toStdString(), m_separator.toStdString(), places()));
        showLines();
        const std::optional<solver::Graph> graph =
            m_exercise     ? m_exercise->graph
            : m_resolution ? std::optional(m_resolution->graph(places()))
                           : std::nullopt;
        if (graph)
            m_ui->graph->relabel(*graph);
        showTable();
    });
    // A command of a button: none while a dialog of the program is open, which an
    // accessibility "press" would otherwise reach behind it.
    const auto command = [this](QPushButton* button, std::function<void()> run) {
        connect(button, &QPushButton::clicked, this, [run = std::move(run)] {
            if (!QApplication::activeModalWidget())
                run();
        });
    };
    command(m_ui->copy, [this] { copy(); });
    command(m_ui->copyLatex, [this] { copyLatex(); });
    command(m_ui->savePdf, [this] {
        askAndSave(texts::kSavePdfCaption, texts::kPdfName, texts::kPdfFiles,
                   &ResolutionWindow::savePdf);
    });
    command(m_ui->saveImage, [this] {
        askAndSave(texts::kSaveImageCaption, texts::kImageName, texts::kPngFiles,
                   &ResolutionWindow::saveImage);
    });
    command(m_ui->fit, [this] { m_ui->graph->fit(); });
    connect(m_ui->exercise, &QLineEdit::returnPressed, this,
            [this] { Q_EMIT exerciseEntered(m_ui->exercise->text()); });
    m_ui->exercise->setToolTip(runtime::translated(texts::kExerciseHint));
    // The lines have the focus when the window opens, so that Ctrl+C copies them at once; the
    // exercise box above them comes first only for Tab.
    m_ui->lines->setFocus();
    connect(m_ui->sameScale, &QCheckBox::toggled, m_ui->graph, &ParabolaView::setSameScale);
    // The page's own menu, and Ctrl+C on it: the same two copies as the buttons.
    for (QPushButton* button : {m_ui->copy, m_ui->copyLatex}) {
        auto* action = new QAction(button->text(), m_ui->lines);
        connect(action, &QAction::triggered, button, &QPushButton::click);
        m_ui->lines->addAction(action);
    }
    m_ui->lines->actions().constFirst()->setShortcut(QKeySequence::Copy);
    m_ui->lines->actions().constFirst()->setShortcutContext(Qt::WidgetShortcut);
    m_ui->lines->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_ui->graph, &ParabolaView::pointerMoved, m_ui->pointer, &QLabel::setText);
    for (QPushButton* button :
         {m_ui->copy, m_ui->copyLatex, m_ui->savePdf, m_ui->saveImage, m_ui->fit})
        pressOnReturn(button);
    m_ui->decimals->setMaximum(solver::kMostPlaces);
    // The platform's own colours, not the window's light text on dark grey, which would paint
    // the spin box's arrows light grey on its white, and the table's headers unreadable.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->decimals, m_ui->values, m_ui->exercise}) {
        const QPalette platform = QApplication::palette(widget);
        QPalette colours = widget->palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Button,
                  QPalette::Base, QPalette::Window})
                colours.setColor(group, role, platform.color(group, role));
        widget->setPalette(colours);
    }
    // The table of values: a row of x and one of y, as the class writes it.
    m_ui->values->setRowCount(2);
    m_ui->values->setColumnCount(2 * solver::kTableSide + 1);
    m_ui->values->setVerticalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
    m_ui->values->horizontalHeader()->hide();
    m_ui->values->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ui->values->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_ui->values->setFixedHeight(m_ui->values->verticalHeader()->length() +
                                 2 * m_ui->values->frameWidth());
    // The lines and the graph share the height; each grows with the window.
    m_ui->split->setStretchFactor(0, 1);
    m_ui->split->setStretchFactor(1, 1);
    m_ui->split->setSizes({height() / 2, height() / 2});
    closeOnEscape(this);
    describe(nullptr, QStringLiteral(","));
}

ResolutionWindow::~ResolutionWindow() = default;

void ResolutionWindow::closeEvent(QCloseEvent* event) {
    // A save dialog open on it closes with it, as nothing was chosen.
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->isVisible())
            dialog->reject();
    QWidget::closeEvent(event);
}

void ResolutionWindow::describe(std::shared_ptr<const solver::Resolution> resolution,
                                const QString& decimalSeparator) {
    m_resolution = std::move(resolution);
    m_exercise.reset();
    m_separator = decimalSeparator;
    showGraph(m_resolution ? std::optional(m_resolution->graph(places())) : std::nullopt);
    m_ui->savePdf->setEnabled(m_resolution != nullptr);
    showLines();
}

void ResolutionWindow::showExercise(const QString& typed,
                                    std::shared_ptr<const solver::Exercise> exercise) {
    m_typed = typed;
    m_exercise = std::move(exercise);
    showGraph(m_exercise->graph);
    m_ui->savePdf->setEnabled(true);
    showLines();
}

int ResolutionWindow::places() const {
    return m_ui->decimals->value();
}

const solver::Resolution* ResolutionWindow::resolution() const {
    return m_exercise ? m_exercise->resolution.get() : m_resolution.get();
}

void ResolutionWindow::showGraph(std::optional<solver::Graph> graph) {
    for (QPushButton* command : {m_ui->saveImage, m_ui->fit})
        command->setEnabled(graph.has_value());
    m_ui->graph->setGraph(std::move(graph), m_separator);
    showTable();
}

void ResolutionWindow::focusExercise() {
    activateWindow();
    m_ui->exercise->setFocus(Qt::ShortcutFocusReason);
    m_ui->exercise->selectAll();
}

void ResolutionWindow::pointAt(std::size_t at, std::size_t span) {
    // Characters to the line edit's UTF-16 units.
    const QString text = m_ui->exercise->text();
    const auto unit = [&text](std::size_t characters) {
        qsizetype i = 0;
        for (; i < text.size() && characters > 0; --characters)
            i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        return static_cast<int>(i);
    };
    const int from = unit(at);
    m_ui->exercise->setSelection(from, unit(at + span) - from);
    if (span == 0)
        m_ui->exercise->setCursorPosition(from);
}

void ResolutionWindow::showTable() {
    const std::optional<solver::Graph>& graph = m_ui->graph->graph();
    m_ui->values->setVisible(graph.has_value());
    if (!graph)
        return;
    for (int column = 0; column < m_ui->values->columnCount(); ++column)
        for (int row = 0; row < 2; ++row) {
            const solver::Graph::Value& value = graph->table[static_cast<std::size_t>(column)];
            auto* item = new QTableWidgetItem(QString::fromStdString(row == 0 ? value.x : value.y));
            item->setTextAlignment(Qt::AlignCenter);
            m_ui->values->setItem(row, column, item);
        }
}

void ResolutionWindow::showLines() {
    std::vector<solver::Math> lines;
    if (m_exercise)
        lines = m_exercise->lines;
    if (const solver::Resolution* equation = resolution())
        for (solver::Math& line : equation->typeset(places()))
            lines.push_back(std::move(line));
    if (lines.empty())
        lines.push_back(
            solver::Math::words(runtime::translated(texts::kNothingSolved).toStdString()));
    m_ui->lines->setLines(std::move(lines));
}

QString ResolutionWindow::text() const {
    return m_ui->lines->text();
}

QString ResolutionWindow::latex() const {
    if (!m_resolution && !m_exercise)
        return {};
    QStringList lines;
    if (m_exercise)
        for (const solver::Math& line : m_exercise->lines)
            lines << QString::fromStdString(line.latex());
    if (const solver::Resolution* equation = resolution())
        for (const std::string& line : equation->latex(places()))
            lines << QString::fromStdString(line);
    // One paragraph each, as a document's body takes them.
    return lines.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

ParabolaView* ResolutionWindow::graph() const {
    return m_ui->graph;
}

MathPage* ResolutionWindow::page() const {
    return m_ui->lines;
}

void ResolutionWindow::setErrorReporter(Reporter reporter) {
    m_errorReporter = std::move(reporter);
}

void ResolutionWindow::copy() {
    QGuiApplication::clipboard()->setText(text());
}

void ResolutionWindow::copyLatex() {
    QGuiApplication::clipboard()->setText(latex());
}

namespace {

// The table of values on the page, under its heading: x and y in the first column, the values in
// cells of one width, in a font small enough for the longest.
template <typename Room>
void paintTable(QPainter& painter, const solver::Graph& graph, const QFont& textFont,
                const QRectF& area, double& y, Room room) {
    const QFont heading = inPixels(textFont, 13, true);
    QFont cells = inPixels(textFont, 12);
    const double cell = area.width() / static_cast<double>(graph.table.size() + 1);
    double widest = 0;
    for (const solver::Graph::Value& value : graph.table)
        for (const std::string& text : {value.x, value.y})
            widest = std::max(widest,
                              QFontMetricsF(cells).horizontalAdvance(QString::fromStdString(text)));
    if (widest + 8 > cell)
        cells.setPixelSize(std::max(7, static_cast<int>(12 * (cell - 8) / widest)));
    const double line = QFontMetricsF(heading).height();
    const double rowHeight = QFontMetricsF(cells).height() + 8;
    room(line + 6 + 2 * rowHeight);
    painter.setFont(heading);
    painter.drawText(QRectF(0, y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     runtime::translated(texts::kValueTable));
    y += line + 6;
    painter.setFont(cells);
    for (int row = 0; row < 2; ++row) {
        for (std::size_t column = 0; column <= graph.table.size(); ++column) {
            const QRectF box(cell * static_cast<double>(column), y, cell, rowHeight);
            painter.drawRect(box);
            const solver::Graph::Value* value = column == 0 ? nullptr : &graph.table[column - 1];
            const QString text = !value ? QString(row == 0 ? QChar(u'x') : QChar(u'y'))
                                        : QString::fromStdString(row == 0 ? value->x : value->y);
            painter.drawText(box, Qt::AlignCenter, text);
        }
        y += rowHeight;
    }
}

} // namespace

bool ResolutionWindow::savePdf(const QString& path) {
    QByteArray page;
    {
        QBuffer buffer(&page);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        // Titled with the exercise typed where there is one, else with the equation described.
        solver::Math title = solver::Math::words(std::string(texts::kResolutionTitle));
        if (m_exercise && !m_exercise->typed.empty())
            title = solver::sentence(texts::kPdfTitle, {m_exercise->typed});
        else if (m_resolution)
            title = solver::sentence(texts::kPdfTitle, {m_resolution->equation()});
        writer.setTitle(QString::fromStdString(title.plain()));
        writer.setCreator(QStringLiteral("Brimel"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // In the screen's pixels, so that the graph is drawn as on the screen.
        const double scale = writer.resolution() / 96.0;
        painter.scale(scale, scale);
        const QRectF area(0, 0, writer.width() / scale, writer.height() / scale);
        double y = 0;
        // A new page where what comes would not fit on what is left of this one.
        const auto room = [&](double height) {
            if (y > 0 && y + height > area.height()) {
                writer.newPage();
                y = 0;
            }
        };
        const auto write = [&](const solver::Math& line, const QFont& font, double after) {
            const MathLines laid = layOutLine(line, font, area.width());
            room(laid.height);
            for (const MathBox& row : laid.rows)
                windows::paint(painter, row, QPointF(0, y));
            y += laid.height + after;
        };
        const QFont textFont = m_ui->lines->font();
        write(title, inPixels(textFont, 20, true), 14);
        for (const solver::Math& line : m_ui->lines->lines())
            write(line, inPixels(textFont, 13), 6);
        y += 12;
        if (const std::optional<solver::Graph>& graph = m_ui->graph->graph()) {
            const double height = std::min(area.height(), area.width() * 0.75);
            room(height);
            m_ui->graph->paint(painter, QRectF(0, y, area.width(), height));
            y += height + 12;
            paintTable(painter, *graph, textFont, area, y, room);
        }
    }
    return writeFile(path, page);
}

bool ResolutionWindow::saveImage(const QString& path) {
    // Twice the size on the screen, or the screen's own scale where that is more.
    const double ratio = std::max(2.0, devicePixelRatioF());
    QImage image(m_ui->graph->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        m_ui->graph->paint(painter, QRectF(QPointF(0, 0), m_ui->graph->size()));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return writeFile(path, png);
}

bool ResolutionWindow::writeFile(const QString& path, const QByteArray& bytes) {
    // Whole or not at all: written beside the file and put in its place only once complete,
    // so that a failure leaves what was there before.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // A disk nearly full takes part of a write and refuses the rest only at the next one,
        // which says why: each is asked for until all is written or one fails.
        for (qint64 written = 0; written < bytes.size() && file.error() == QFileDevice::NoError;) {
            const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
            if (step <= 0)
                break;
            written += step;
        }
        if (file.error() == QFileDevice::NoError && file.commit())
            return true;
    }
    // The system's reason, as the step that failed gave it.
    QString reason = file.errorString();
    if (!file.isOpen() && QFileInfo(path).exists() && !QFileInfo(path).isWritable()) {
        // Qt refuses a file it may not write in its own words, before the system is asked: the
        // system's are those of opening it to write, which changes nothing of it.
        QFile existing(path);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            reason = existing.errorString();
    }
    m_errorReporter(
        runtime::translated(texts::kCannotSave, {QDir::toNativeSeparators(path), reason}));
    return false;
}

void ResolutionWindow::askAndSave(std::string_view caption, std::string_view name,
                                  std::string_view files,
                                  bool (ResolutionWindow::*save)(const QString&)) {
    forgetFileDialogs();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = runtime::translated(name);
    QFileDialog dialog(this, runtime::translated(caption), QDir(folder).filePath(fileName),
                       runtime::translated(files));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(fileName).suffix());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        (this->*save)(dialog.selectedFiles().constFirst());
}

} // namespace windows
