// The reference case table that ran, as bytes that are the same on every
// platform for the same cases, and their SHA-256: two records that give the
// same digest ran the same cases.
//
// Every text is written as a netstring: its UTF-8 byte count in decimal, ':',
// its bytes, ','. A list of texts is the netstring of its texts' netstrings
// run together. A case is the netstring of, in this order: its id, its
// calculation's name as the record shows it, the list of its input texts, the
// list of its expected texts, its source. Blank texts after the last one given
// are left out of either list, as boxes past the end stay blank. The table is
// its cases' netstrings in the order they run.
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "core/reference_cases.h"

namespace tessaril {

QByteArray caseTableBytes(std::span<const ReferenceCase> cases);

// Of caseTableBytes, in lower-case hexadecimal.
QString caseTableSha256(std::span<const ReferenceCase> cases);

}  // namespace tessaril
