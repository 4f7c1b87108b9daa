// The multi-line about text of the bottom panel: read-only but selectable and
// copyable, in the Tab order, without scroll bars. A screen reader names it
// and reads its lines as its description, since a read-only text is often
// announced by name alone.
#pragma once

#include <QPlainTextEdit>

namespace tessaril {

class AboutBox : public QPlainTextEdit {
    Q_OBJECT
public:
    AboutBox(const QString& text, const QString& accessibleName, QWidget* parent);
};

}  // namespace tessaril
