// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the dialogs, the desktop and the folder store: they answer as scripted and record
// what the window asked of them.
#pragma once

#include "app/support/dialogs.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QStringList>

#include <deque>
#include <map>
#include <vector>

namespace vetrano::test {

class FakeDialogs : public app::Dialogs {
public:
    std::deque<bool> answers;  // for askYesNo; No when empty
    std::deque<QString> files; // for the file dialogs; cancel when empty or empty string
    std::deque<int> filters;   // the filter entry left chosen with each file; as offered when empty
    std::vector<QString> questions, errors, notes;
    std::vector<app::FileRequest> requests;
    std::deque<bool> applyAnswers;       // for askToApply; Cancel when empty
    std::vector<QStringList> applyLists; // the heading, then the lines, of each askToApply

    bool askYesNo(const QString& caption, const QString& text) override {
        questions.push_back(caption + QStringLiteral(": ") + text);
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void showError(const QString& text) override { errors.push_back(app::withFullStop(text)); }
    void showNote(const QString& caption, const QString& text) override {
        notes.push_back(caption + QStringLiteral(": ") + text);
    }
    QString chooseFileToOpen(const app::FileRequest& r) override { return next(r); }
    QString chooseFileToSave(const app::FileRequest& r) override { return next(r); }
    bool askToApply(const QString& caption, const QString& heading,
                    const QStringList& lines) override {
        applyLists.push_back(QStringList{caption + QStringLiteral(": ") + heading} + lines);
        if (applyAnswers.empty())
            return false;
        bool a = applyAnswers.front();
        applyAnswers.pop_front();
        return a;
    }
    std::deque<QColor> colours; // for the colour chooser; cancel when empty
    std::vector<QColor> colourRequests;
    QColor chooseColour(const QColor& initial) override {
        colourRequests.push_back(initial);
        if (colours.empty())
            return {};
        QColor c = colours.front();
        colours.pop_front();
        return c;
    }

private:
    QString next(const app::FileRequest& r) {
        requests.push_back(r);
        if (files.empty())
            return {};
        QString f = files.front();
        files.pop_front();
        if (!filters.empty()) {
            if (r.filterChosen && !f.isEmpty())
                *r.filterChosen = filters.front();
            filters.pop_front();
        }
        return f;
    }
};

class FakeShell : public platform::Shell {
public:
    QStringList urls;
    std::vector<std::pair<QString, QString>> documents;
    void openUrl(const QString& url) override { urls << url; }
    void openDocument(const QString& path, const QString& folder) override {
        documents.emplace_back(path, folder);
    }
    struct Started {
        QString program;
        QStringList arguments;
        QString folder;
    };
    std::vector<Started> started;
    bool startFails = false;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& folder) override {
        started.push_back({program, arguments, folder});
        return !startFails;
    }
};

class FakeFolderStore : public platform::FolderStore {
public:
    std::map<QString, QString> values;
    bool refuse = false;
    std::optional<QString> value(const QString& name) const override {
        auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
    bool setValue(const QString& name, const QString& v) override {
        if (refuse)
            return false;
        values[name] = v;
        return true;
    }
};

} // namespace vetrano::test
