#include "app/validation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "controls/number_boxes.h"
#include "pages/calculators.h"
#include "pages/page_tables.h"

namespace tessaril {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Qt::Key keyFor(QChar character) {
    if (character.isDigit()) return Qt::Key(Qt::Key_0 + character.digitValue());
    if (character == u'-') return Qt::Key_Minus;
    if (character == u'.') return Qt::Key_Period;
    return Qt::Key_unknown;
}

// Key by key, as the window system delivers typing, so the input filter sees it.
void type(QLineEdit& box, const QString& text) {
    box.clear();
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, keyFor(character), Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, keyFor(character), Qt::NoModifier,
                          QString(character));
        QCoreApplication::sendEvent(&box, &release);
    }
}

CaseOutcome check(MainWindow& window, const ReferenceCase& reference) {
    const Calculator& calculator = calculatorFor(reference.calculation);
    window.tabs().setCurrentPage(calculator.page);

    CaseOutcome outcome{&reference, {}, {}, true};
    for (std::size_t i = 0; i < kMostInputs; ++i) {
        const QString text = fromView(reference.inputs[i]);
        if (i >= calculator.inputs.size()) {
            // A text for a box the calculator does not have: the case is wrong.
            if (!text.isEmpty()) outcome.matches = false;
            continue;
        }
        QLineEdit& box = boxNamed(window, calculator.inputs[i].name);
        type(box, text);
        outcome.typed << box.text();
        if (box.text() != text) outcome.matches = false;
    }

    for (const ResultBoxRow& result : calculator.results) boxNamed(window, result.name).clear();
    auto* button = window.findChild<QAbstractButton*>(QString::fromUtf8(calculator.button->name));
    if (button == nullptr) qFatal("No button named %s", calculator.button->name);
    button->click();

    const QStringList expected = expectedTexts(reference);
    for (const ResultBoxRow& result : calculator.results) {
        outcome.obtained << boxNamed(window, result.name).text();
    }
    if (outcome.obtained != expected) outcome.matches = false;
    // An expected text for a box the calculator does not have.
    for (std::size_t i = calculator.results.size(); i < kMostResults; ++i) {
        if (!reference.expected[i].empty()) outcome.matches = false;
    }
    return outcome;
}

}  // namespace

std::vector<CaseOutcome> checkReferenceCases(MainWindow& window,
                                             std::span<const ReferenceCase> cases) {
    const int shownPage = window.tabs().currentPage();
    std::vector<CaseOutcome> outcomes;
    for (const ReferenceCase& reference : cases) outcomes.push_back(check(window, reference));
    window.tabs().setCurrentPage(shownPage);
    return outcomes;
}

QString calculationName(Calculation calculation) {
    const Calculator& calculator = calculatorFor(calculation);
    const auto page = static_cast<std::size_t>(calculator.page);
    QString name = QString::fromUtf8(calculationPages()[page]->tabText);
    if (calculator.function != nullptr) {
        name += QStringLiteral(" · ") + QString::fromUtf8(calculator.function);
    }
    return name;
}

QString inputsText(const ReferenceCase& reference) {
    const Calculator& calculator = calculatorFor(reference.calculation);
    QStringList parts;
    for (std::size_t i = 0; i < calculator.inputs.size(); ++i) {
        if (reference.inputs[i].empty()) continue;
        parts << QString::fromUtf8(calculator.inputs[i].accessibleName) + u'=' +
                     fromView(reference.inputs[i]);
    }
    return parts.isEmpty() ? QStringLiteral("（全部空白）") : parts.join(QStringLiteral(", "));
}

QStringList expectedTexts(const ReferenceCase& reference) {
    QStringList texts;
    const std::size_t count = calculatorFor(reference.calculation).results.size();
    for (std::size_t i = 0; i < count && i < kMostResults; ++i) {
        texts << fromView(reference.expected[i]);
    }
    return texts;
}

QStringList resultNames(Calculation calculation) {
    QStringList names;
    for (const ResultBoxRow& result : calculatorFor(calculation).results) {
        names << QString::fromUtf8(result.accessibleName);
    }
    return names;
}

}  // namespace tessaril
