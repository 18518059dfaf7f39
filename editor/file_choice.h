#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

enum class FileChoice { Open, Save };

// Asks for a file in Qt's own dialog, modal over the window, without a
// minimise button and brought back if the window system minimises it, as the
// program's boxes are. filter, when given, is the name filter chosen first and
// then the one the user chose. The empty text when cancelled.
QString AskFileName(QWidget& window, FileChoice choice, const QString& title, const QString& folder,
                    const QStringList& filters, QString* filter = nullptr);
