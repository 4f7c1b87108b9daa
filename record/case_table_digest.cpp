/*
 * Serialises a run's reference cases into nested netstrings and hashes them. caseTableBytes builds
 * the bytes case by case, and caseTableSha256 hashes exactly those bytes.
 */
#include "record/case_table_digest.h"

#include <QCryptographicHash>
#include <algorithm>

#include "pages/calculators.h"

namespace tessaril {

namespace {

// Takes the size in bytes, not characters: "abc" gives "3:abc," and an empty text gives "0:,".
QByteArray netstring(QByteArrayView bytes) {
    return QByteArray::number(bytes.size()) + ':' + bytes.toByteArray() + ',';
}

QByteArray netstring(std::string_view text) {
    return netstring(QByteArrayView(text.data(), qsizetype(text.size())));
}

// The texts up to the last one not blank.
template <std::size_t N>
QByteArray givenTexts(const std::array<std::string_view, N>& texts) {
    // The search runs from the back. When every text is blank, last.base() is begin(), so the
    // inner list is empty and the result is "0:,".
    const auto last = std::ranges::find_if(texts.rbegin(), texts.rend(),
                                           [](std::string_view text) { return !text.empty(); });
    QByteArray list;
    // Blanks before the last given text are kept: {"1", "", "2", ""} gives the inner "1:1,0:,1:2,"
    // of 11 bytes, wrapped as "11:1:1,0:,1:2,,".
    for (auto text = texts.begin(); text != last.base(); ++text) list += netstring(*text);
    return netstring(list);
}

}  // namespace

// Each case is wrapped once more so its fields cannot run into the next case's. Cases follow the
// span's order, so reordering them changes the bytes.
QByteArray caseTableBytes(std::span<const ReferenceCase> cases) {
    QByteArray table;
    for (const ReferenceCase& reference : cases) {
        table += netstring(netstring(reference.id) +
                           netstring(calculationName(reference.calculation).toUtf8()) +
                           givenTexts(reference.inputs) + givenTexts(reference.expected) +
                           netstring(reference.source));
    }
    return table;
}

QString caseTableSha256(std::span<const ReferenceCase> cases) {
    return QString::fromLatin1(
        QCryptographicHash::hash(caseTableBytes(cases), QCryptographicHash::Sha256).toHex());
}

}  // namespace tessaril
