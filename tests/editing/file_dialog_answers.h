#pragma once

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

// Chooses the file in Qt's own file dialog as a user would, typing its name,
// with the name filter that holds the given pattern when one is given.
inline std::function<void(QWidget&)> ChooseFile(const QString& path, const QString& pattern = QString()) {
    return [path, pattern](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr) << modal.metaObject()->className();
        if (!pattern.isEmpty()) {
            for (const QString& filter : dialog->nameFilters()) {
                if (filter.contains(pattern)) dialog->selectNameFilter(filter);
            }
        }
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(file.fileName());
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The folder the file dialog opened in, read before it is answered.
inline std::function<void(QWidget&)> ReadFolderThen(QString& folder, std::function<void(QWidget&)> answer) {
    return [&folder, answer = std::move(answer)](QWidget& modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) folder = dialog->directory().absolutePath();
        answer(modal);
    };
}
