// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the window's controls to the Options model: a control's input writes the model, and the
// model's changes show at once in the controls.
#pragma once

#include "options/options.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;

namespace vetrano::app {

class OptionBinder : public QObject {
    Q_OBJECT
public:
    OptionBinder(options::Options& model, QObject* parent);
    ~OptionBinder() override;

    void bindPair(int option, QRadioButton* on, QRadioButton* off);
    void bindFlag(int option, QCheckBox* box);
    void bindText(int option, QLineEdit* box);
    // The edit box bound to a text option; null before it is bound.
    QLineEdit* textBox(int option) const { return m_textBoxes[option]; }
    void bindChoice(int option, QComboBox* box);
    // The box bound to a choice option; null before it is bound.
    QComboBox* choiceBox(int option) const { return m_choiceBoxes[option]; }
    // A list: each entry carries its value as its data; the first, the empty value.
    void bindList(int option, QComboBox* box);
    void bindLevel(int option, QSlider* slider);
    void bindMethods(int option, const std::vector<QRadioButton*>& radios);
    void bindKey(int key, QComboBox* box);
    void bindScript(QPlainTextEdit* memo);

    // Gives every key box the key-name list, keeping the texts the model holds; returns the list,
    // for other boxes that offer the same names.
    QAbstractItemModel* setKeyList(const QStringList& names);
    // The completer over that list that every key box shares; null before the list is given.
    QCompleter* keyCompleter() const { return m_keyCompleter; }
    // Gives a choice box its list, keeping the text the model holds.
    void setChoiceItems(int option, const QStringList& items);

private:
    void onChange(const options::Change& change);
    void giveKeyList(QComboBox* box);
    void giveKeyListWhenNeeded(std::size_t key);

    options::Options& m_model;
    int m_subscription;
    std::vector<std::function<void()>> m_optionViews;
    std::vector<std::function<void()>> m_keyViews;
    std::vector<QComboBox*> m_keyBoxes;
    std::vector<QComboBox*> m_choiceBoxes;
    std::vector<QLineEdit*> m_textBoxes;
    QAbstractItemModel* m_keyList = nullptr;
    QCompleter* m_keyCompleter = nullptr;
    std::map<int, QStringList> m_pendingChoices;
    std::function<void()> m_scriptView;
    std::function<void(int)> m_scriptAppended;
    bool m_memoWriting = false;
    int m_blocks = 1;        // the memo's block count before its latest change
    bool m_trailing = false; // its last block is an empty one the model leaves out
};

} // namespace vetrano::app
