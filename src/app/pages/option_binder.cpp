// SPDX-License-Identifier: GPL-3.0-or-later
// Generic two-way binding of controls and options.
#include "app/pages/option_binder.h"

#include "app/pages/key_box.h"

#include "app/support/length_limit.h"
#include "app/support/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vetrano::app {

namespace {
void showInCombo(QComboBox* box, const QString& text) {
    if (box->currentText() == text)
        return;
    QSignalBlocker block(box);
    int index = box->findText(text);
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}
} // namespace

namespace {
// Replaces a box's list without passing through texts of its own.
void replaceItems(QComboBox* box, const QStringList& items) {
    QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}
} // namespace

OptionBinder::OptionBinder(options::Options& model, QObject* parent)
    : QObject(parent), m_model(model), m_optionViews(options::optionSpecs().size()),
      m_keyViews(options::keySpecs().size()), m_keyBoxes(options::keySpecs().size(), nullptr),
      m_choiceBoxes(options::optionSpecs().size(), nullptr),
      m_textBoxes(options::optionSpecs().size(), nullptr) {
    m_subscription = m_model.subscribe([this](const options::Change& c) { onChange(c); });
}

OptionBinder::~OptionBinder() { m_model.unsubscribe(m_subscription); }

void OptionBinder::onChange(const options::Change& change) {
    switch (change.what) {
    case options::Change::What::Option:
        if (m_optionViews[change.index])
            m_optionViews[change.index]();
        break;
    case options::Change::What::Key:
        if (m_keyViews[change.index])
            m_keyViews[change.index]();
        break;
    case options::Change::What::Script:
        if (m_scriptView && !m_memoWriting)
            m_scriptView();
        break;
    case options::Change::What::ScriptAppended:
        if (m_scriptAppended && !m_memoWriting)
            m_scriptAppended(change.index);
        break;
    }
}

void OptionBinder::bindPair(int i, QRadioButton* on, QRadioButton* off) {
    // A pair in a group of its own is heard through its group, which tells each of its buttons'
    // toggles right after the button: one connection for the two.
    if (QButtonGroup* pair = on->group(); pair && pair == off->group() && pair->buttons().size() == 2) {
        connect(pair, &QButtonGroup::buttonToggled, this,
                [this, i, on](QAbstractButton* button, bool checked) {
                    if (checked)
                        m_model.setOn(i, button == on);
                });
    } else {
        for (QRadioButton* button : {on, off}) {
            connect(button, &QRadioButton::toggled, this, [this, i, button, on](bool checked) {
                if (checked)
                    m_model.setOn(i, button == on);
            });
        }
    }
    m_optionViews[i] = [this, i, on, off] {
        (m_model.isOn(i) ? on : off)->setChecked(true);
        on->setEnabled(m_model.isEnabled(i));
        off->setEnabled(m_model.isEnabled(i));
    };
    m_optionViews[i]();
}

void OptionBinder::bindFlag(int i, QCheckBox* box) {
    connect(box, &QCheckBox::toggled, this, [this, i](bool checked) { m_model.setOn(i, checked); });
    m_optionViews[i] = [this, i, box] {
        box->setChecked(m_model.isOn(i));
        box->setEnabled(m_model.isEnabled(i));
    };
    m_optionViews[i]();
}

void OptionBinder::bindText(int i, QLineEdit* box) {
    m_textBoxes[i] = box;
    connect(box, &QLineEdit::textEdited, this,
            [this, i, box] { m_model.setText(i, fromQ(box->text())); });
    m_optionViews[i] = [this, i, box] {
        QString text = toQ(m_model.text(i));
        if (box->text() != text)
            showWhole(box, text);
        box->setEnabled(m_model.isEnabled(i));
    };
    m_optionViews[i]();
}

void OptionBinder::bindChoice(int i, QComboBox* box) {
    m_choiceBoxes[i] = box;
    if (auto pending = m_pendingChoices.find(i); pending != m_pendingChoices.end()) {
        replaceItems(box, pending->second);
        m_pendingChoices.erase(pending);
    }
    connect(box, &QComboBox::currentTextChanged, this,
            [this, i](const QString& text) { m_model.setText(i, fromQ(text)); });
    m_optionViews[i] = [this, i, box] {
        showInCombo(box, toQ(m_model.text(i)));
        box->setEnabled(m_model.isEnabled(i));
    };
    m_optionViews[i]();
}

void OptionBinder::bindList(int i, QComboBox* box) {
    connect(box, &QComboBox::currentIndexChanged, this, [this, i, box](int index) {
        if (index >= 0)
            m_model.setText(i, fromQ(box->itemData(index).toString()));
    });
    m_optionViews[i] = [this, i, box] {
        int index = box->findData(toQ(m_model.text(i)));
        if (box->currentIndex() != index) {
            QSignalBlocker block(box);
            box->setCurrentIndex(index);
        }
        box->setEnabled(m_model.isEnabled(i));
    };
    m_optionViews[i]();
}

void OptionBinder::bindLevel(int i, QSlider* slider) {
    connect(slider, &QSlider::valueChanged, this, [this, i](int v) { m_model.setLevel(i, v); });
    m_optionViews[i] = [this, i, slider] { slider->setValue(m_model.level(i)); };
    m_optionViews[i]();
}

void OptionBinder::bindMethods(int i, const std::vector<QRadioButton*>& radios) {
    for (auto* radio : radios) {
        connect(radio, &QRadioButton::toggled, this, [this, i, radio](bool checked) {
            if (checked)
                m_model.setText(i, fromQ(radio->objectName()));
        });
    }
    m_optionViews[i] = [this, i, radios] {
        for (auto* radio : radios) {
            if (radio->objectName() == toQ(m_model.text(i)))
                radio->setChecked(true);
        }
    };
    m_optionViews[i]();
}

void OptionBinder::bindKey(int k, QComboBox* box) {
    m_keyBoxes[k] = box;
    // Heard from its line on: a box without one shows what the model gives it and no more.
    whenLineMade(box, [this, k] {
        connect(m_keyBoxes[k], &QComboBox::currentTextChanged, this,
                [this, k](const QString& text) { m_model.setKeyText(k, fromQ(text)); });
    });
    m_keyViews[k] = [this, k, box] {
        QString text = toQ(m_model.keyText(k));
        if (!holdKeyName(box, text))
            showInCombo(box, text);
        box->setEnabled(m_model.isKeyEnabled(k));
    };
    if (m_keyList)
        giveKeyListWhenNeeded(static_cast<std::size_t>(k));
    m_keyViews[k]();
}

void OptionBinder::giveKeyListWhenNeeded(std::size_t k) {
    QComboBox* box = m_keyBoxes[k];
    giveListWhenNeeded(box, [this, k, box] {
        giveKeyList(box);
        m_keyViews[k]();
    });
}

void OptionBinder::giveKeyList(QComboBox* box) {
    QSignalBlocker block(box);
    box->setModel(m_keyList);
    box->setCompleter(
        m_keyCompleter); // after the model, which would give it a completer of its own
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

QAbstractItemModel* OptionBinder::setKeyList(const QStringList& names) {
    // One list and one completer serve every key box, so a long key-name file costs one fill,
    // not fifty-nine.
    m_keyList = new QStringListModel(names, this);
    m_keyCompleter = new QCompleter(m_keyList, this);
    m_keyCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_keyCompleter->setCompletionMode(QCompleter::InlineCompletion);
    for (std::size_t k = 0; k < m_keyBoxes.size(); ++k) {
        if (m_keyBoxes[k])
            giveKeyListWhenNeeded(k);
    }
    return m_keyList;
}

void OptionBinder::setChoiceItems(int option, const QStringList& items) {
    if (!m_choiceBoxes[option]) { // its page is not built yet: it takes them then
        m_pendingChoices[option] = items;
        return;
    }
    replaceItems(m_choiceBoxes[option], items);
    m_optionViews[option]();
}

void OptionBinder::bindScript(QPlainTextEdit* memo) {
    // The user's edits reach the model as the lines they touch, so that a keystroke costs the
    // same in a script of ten lines or of a hundred thousand. The model holds the memo's lines
    // less an empty last one (linesOf: an empty memo holds no line, a final break adds none).
    QTextDocument* document = memo->document();
    auto trailing = [document] { return document->lastBlock().text().isEmpty(); };
    connect(document, &QTextDocument::contentsChange, this,
            [this, document, trailing](int position, int, int added) {
                if (m_memoWriting) {
                    m_blocks = document->blockCount();
                    return;
                }
                int first = document->findBlock(position).blockNumber();
                QTextBlock lastBlock = document->findBlock(position + added);
                int last =
                    lastBlock.isValid() ? lastBlock.blockNumber() : document->blockCount() - 1;
                int oldLast = last - (document->blockCount() - m_blocks);
                std::vector<std::string> lines;
                for (QTextBlock b = document->findBlockByNumber(first);
                     b.isValid() && b.blockNumber() <= last; b = b.next())
                    lines.push_back(fromQ(b.text()));
                m_memoWriting = true;
                if (m_trailing) // the model as blocks: the dropped empty line back
                    m_model.appendScriptLines({std::string()});
                m_model.replaceScriptLines(
                    static_cast<std::size_t>(first),
                    static_cast<std::size_t>(std::max(0, oldLast - first + 1)), std::move(lines));
                m_trailing = trailing();
                if (m_trailing)
                    m_model.replaceScriptLines(m_model.script().size() - 1, 1, {});
                m_memoWriting = false;
                m_blocks = document->blockCount();
            });
    m_blocks = document->blockCount();
    // Both go through the text's document as one edit each, so that undo, the caret and a
    // selection stay.
    auto edit = [this, memo](bool whole, const QString& text) {
        QTextCursor cursor(memo->document());
        if (whole)
            cursor.select(QTextCursor::Document);
        else
            cursor.movePosition(QTextCursor::End);
        m_memoWriting = true;
        cursor.insertText(text);
        m_memoWriting = false;
        m_blocks = memo->document()->blockCount();
        // Written from the model, the memo holds its lines and no more, but for the one empty
        // block of an empty script.
        m_trailing = m_model.script().size() < static_cast<std::size_t>(m_blocks);
    };
    m_scriptView = [this, edit] {
        QStringList lines;
        for (const auto& line : m_model.script())
            lines << toQ(line);
        edit(true, lines.join(QLatin1Char('\n')));
    };
    m_scriptAppended = [this, edit](int count) {
        const auto& script = m_model.script();
        auto first = script.size() - static_cast<std::size_t>(count);
        QString text;
        for (auto i = first; i < script.size(); ++i) {
            if (i > 0)
                text += QLatin1Char('\n');
            text += toQ(script[i]);
        }
        edit(false, text);
    };
    m_scriptView();
}

} // namespace vetrano::app
