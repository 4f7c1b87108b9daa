/*
 * Drives the main window as a user would, to check reference cases. For each case it switches to
 * the calculator's page and types each input text key by key, so the boxes' input filters apply.
 * It then clears the result boxes, clicks the calculate button, reads back the results and hands
 * the shown and obtained texts to caseDifferences. missingControls builds every page and lists the
 * absent controls. checkReferenceCases expects every named control to exist and restores the page
 * shown before.
 */
#include "app/validation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "controls/number_boxes.h"
#include "pages/calculators.h"

namespace tessaril {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Only digits, minus and period map to keys; any other character is sent as Qt::Key_unknown but
// still carries its text.
Qt::Key keyFor(QChar character) {
    if (character.isDigit()) return Qt::Key(Qt::Key_0 + character.digitValue());
    if (character == u'-') return Qt::Key_Minus;
    if (character == u'.') return Qt::Key_Period;
    return Qt::Key_unknown;
}

// Key by key, as the window system delivers typing, so the input filter sees it.
void type(QLineEdit& box, const QString& text) {
    // Clearing first means the box holds only what this call types, not text left from a previous
    // case.
    box.clear();
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, keyFor(character), Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, keyFor(character), Qt::NoModifier,
                          QString(character));
        QCoreApplication::sendEvent(&box, &release);
    }
}

std::vector<std::string> utf8(const QStringList& texts) {
    std::vector<std::string> converted;
    for (const QString& text : texts) converted.push_back(text.toStdString());
    return converted;
}

CaseOutcome check(MainWindow& window, const ReferenceCase& reference) {
    const Calculator& calculator = calculatorFor(reference.calculation);
    window.tabs().setCurrentPage(int(calculatorPage(reference.calculation)));

    CaseOutcome outcome{&reference, {}, {}, {}};
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        QLineEdit& box = boxNamed(window, calculator.inputs[i].name);
        type(box, fromView(reference.inputs[i]));
        // The box's text after typing is what gets recorded, which differs from the case's input
        // when the filter rejected or changed keys.
        outcome.shown << box.text();
    }
    // Result boxes are emptied before the click, so a button that writes nothing leaves empty
    // texts rather than an earlier case's results.
    for (const ResultBoxRow& result : calculator.results) boxNamed(window, result.name).clear();
    window.findChild<QAbstractButton*>(QString::fromUtf8(calculator.button->name))->click();
    for (const ResultBoxRow& result : calculator.results) {
        outcome.obtained << boxNamed(window, result.name).text();
    }
    outcome.differences = caseDifferences(reference, utf8(outcome.shown), utf8(outcome.obtained));
    return outcome;
}

// Adds the row's name to missing when window has no such control.
template <typename Widget>
void need(const QWidget& window, const RowBase& row, QStringList& missing) {
    const QString name = QString::fromUtf8(row.name);
    // A name is listed once even when several cases need the same control.
    if (window.findChild<Widget*>(name) == nullptr && !missing.contains(name)) missing << name;
}

}  // namespace

QStringList missingControls(MainWindow& window, std::span<const ReferenceCase> cases) {
    window.tabs().buildEveryPage();
    QStringList missing;
    for (const ReferenceCase& reference : cases) {
        const Calculator& calculator = calculatorFor(reference.calculation);
        for (const InputBoxRow& box : calculator.inputs) need<QLineEdit>(window, box, missing);
        for (const ResultBoxRow& box : calculator.results) need<QLineEdit>(window, box, missing);
        need<QAbstractButton>(window, *calculator.button, missing);
    }
    return missing;
}

std::vector<CaseOutcome> checkReferenceCases(MainWindow& window,
                                             std::span<const ReferenceCase> cases) {
    const int shownPage = window.tabs().currentPage();
    std::vector<CaseOutcome> outcomes;
    for (const ReferenceCase& reference : cases) outcomes.push_back(check(window, reference));
    window.tabs().setCurrentPage(shownPage);
    return outcomes;
}

}  // namespace tessaril
