// SPDX-License-Identifier: MIT
// "Resolución": the whole solution of the equation whose results the main window shows, line by
// line, with the roots rounded to the decimals chosen, and the parabola drawn; copied as text,
// saved as a one-page PDF or the graph as a PNG.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Ui {
class ResolutionWindow;
}

namespace solver {
class Math;
class Resolution;
struct Exercise;
struct Graph;
} // namespace solver

namespace windows {

class MathPage;
class ParabolaView;

class ResolutionWindow : public QWidget {
    Q_OBJECT

public:
    // Shows a text to the user and returns once it has been read; tests replace it.
    using Reporter = std::function<void(const QString&)>;

    explicit ResolutionWindow(QWidget* parent = nullptr);
    ~ResolutionWindow() override;

    // The equation to describe, with the window's decimal separator; nothing before an
    // equation is solved, or after the boxes are emptied.
    void describe(std::shared_ptr<const solver::Resolution> resolution,
                  const QString& decimalSeparator);
    // An exercise typed, read at the decimals chosen (places()): its lines, its equation's
    // resolution and its graph, until the next describe(); read again when the decimals change.
    void showExercise(const QString& typed, std::shared_ptr<const solver::Exercise> exercise);
    // The decimals chosen for the values.
    int places() const;
    // The cursor in "Ejercicio:", its text selected to be typed over.
    void focusExercise();
    // Selects span characters of "Ejercicio:" from at: where what it holds cannot be read.
    void pointAt(std::size_t at, std::size_t span);
    // The lines shown, as "Copiar" copies them; as "Copiar como LaTeX" does.
    QString text() const;
    QString latex() const;
    ParabolaView* graph() const;
    MathPage* page() const;

    // Writes the page, or the graph, to path; false, with the reason reported, where it could
    // not be written, and then nothing is left at path that was not there before.
    bool savePdf(const QString& path);
    bool saveImage(const QString& path);
    void setErrorReporter(Reporter reporter);

Q_SIGNALS:
    // Return in "Ejercicio:".
    void exerciseEntered(const QString& typed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showLines();
    // The table of values of the graph shown.
    void showTable();
    void copy();
    void copyLatex();
    // Writes bytes to path, whole or not at all; false, with the system's reason reported,
    // where it could not.
    bool writeFile(const QString& path, const QByteArray& bytes);
    // Qt's dialog for a file to save to (caption, name and files are sentences of
    // runtime/texts.h), then save to it.
    void askAndSave(std::string_view caption, std::string_view name, std::string_view files,
                    bool (ResolutionWindow::*save)(const QString&));

    std::unique_ptr<Ui::ResolutionWindow> m_ui;
    // What is shown: the equation described, or the exercise typed as it was read.
    std::shared_ptr<const solver::Resolution> m_resolution;
    QString m_typed;
    std::shared_ptr<const solver::Exercise> m_exercise;
    // The resolution whose lines follow the exercise's, or the one described.
    const solver::Resolution* resolution() const;
    // The graph shown, and the commands that need one.
    void showGraph(std::optional<solver::Graph> graph);
    QString m_separator = QStringLiteral(",");
    Reporter m_errorReporter;
};

} // namespace windows
