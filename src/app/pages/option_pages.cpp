// SPDX-License-Identifier: GPL-3.0-or-later
// Option controls made from the catalogue table.
#include "app/pages/option_pages.h"

#include "app/pages/key_box.h"
#include "app/pages/option_binder.h"
#include "app/pages/pages.h"
#include "app/support/caption.h"
#include "app/support/editable_box.h"
#include "app/support/length_limit.h"
#include "launch/switch_notes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QValidator>

#include <memory>

namespace vetrano::app {

using options::Kind;
using options::OptionSpec;

namespace {

// The view's length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The index comes from the entry's address, so the argument must be a reference to an element of
// the catalogue itself. A copy would give a meaningless number, which is why the loops here take
// their entries by `const auto&`.
int indexOf(const OptionSpec& entry) {
    return static_cast<int>(&entry - options::optionSpecs().data());
}

QRadioButton* radio(std::string_view name, std::string_view caption, QWidget* parent) {
    auto* r = new QRadioButton(optionText(caption), parent);
    r->setObjectName(q(name));
    return r;
}

QLabel* label(std::string_view caption, QWidget* parent) {
    auto* l = new Caption(optionText(caption), parent);
    l->setMinimumWidth(l->sizeHint().width()); // a caption is never cut
    return l;
}

// A small eye drawn for the password boxes' reveal button.
QIcon eyeIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1.5));
    // Both ellipses are centred on (8, 8): the outline runs from 1.5 to 14.5 across and from 4.5
    // to 11.5 down, the pupil from 5.5 to 10.5 both ways.
    painter.drawEllipse(QRectF(1.5, 4.5, 13, 7));
    painter.setBrush(Qt::darkGray);
    painter.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    return QIcon(pixmap);
}

// Password boxes show their text masked; the eye at their end shows it while it is pressed on.
void maskPassword(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    QAction* reveal = box->addAction(eyeIcon(), QLineEdit::TrailingPosition);
    // The button's name is made from the box's, so the box must have its object name before it
    // comes here, as lineEdit() sees to.
    reveal->setObjectName(box->objectName() + QStringLiteral("Reveal"));
    reveal->setCheckable(true);
    reveal->setToolTip(Ui::tr("Show the password"));
    // The box is also the connection's context, so the connection ends with it and the captured
    // pointer is not used after the box is gone.
    QObject::connect(reveal, &QAction::toggled, box, [box](bool shown) {
        box->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

// What some groups hold besides their options.
struct GroupExtra {
    std::string_view group;
    std::string_view heading;     // a label above the boxes
    bool labelsAbove = false;     // each box under its own label
    std::string_view before = {}; // the option the heading stands above; empty: the first
};
// With `before` empty, "Deviation" goes into row 0 of its group. "Counter-Strike:" waits until the
// loop in buildGroup() reaches the option `cl_crosshair_color` and takes the row just above it.
constexpr GroupExtra kExtras[] = {
    {"Wounding effect", QT_TRANSLATE_NOOP("Options", "Deviation"), true},
    {"Weapons and crosshair", QT_TRANSLATE_NOOP("Options", "Counter-Strike:"), false,
     "cl_crosshair_color"},
};

// The group caption must match exactly. Most callers' groups may have no extras, so a null result
// is an ordinary answer to be tested for; a found pointer leads into the constant table and stays
// valid.
const GroupExtra* extraOf(std::string_view group) {
    for (const auto& e : kExtras) {
        if (e.group == group)
            return &e;
    }
    return nullptr;
}

QLineEdit* lineEdit(const OptionSpec& entry, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(q(entry.control));
    limitTyping(box, entry.limit);
    if (!entry.hint.empty())
        box->setToolTip(optionText(entry.hint));
    if (entry.id == "specpass" || entry.id == "servpass")
        maskPassword(box);
    // A number box takes numbers only, within the game's range; its text stays as typed.
    if (entry.numbers.high > entry.numbers.low) {
        // Only a high bound above the low one counts as a range; an option whose bounds are equal
        // gets no validator and takes any text its length limit lets through.
        QValidator* numbers = nullptr;
        if (entry.numbers.decimals == 0) {
            numbers = new QIntValidator(static_cast<int>(entry.numbers.low),
                                        static_cast<int>(entry.numbers.high), box);
        } else {
            auto* decimal = new QDoubleValidator(entry.numbers.low, entry.numbers.high,
                                                 entry.numbers.decimals, box);
            // The validator's default notation would also let an exponent be typed, as in 1e3.
            decimal->setNotation(QDoubleValidator::StandardNotation);
            numbers = decimal;
        }
        // The C locale makes the decimal sign a point whatever the user's language is, so that 0.5
        // is accepted where the system would write 0,5.
        numbers->setLocale(QLocale::c());
        box->setValidator(numbers);
    }
    return box;
}

// A list box among `top`'s that offers these entries, each holding its value; null if none.
QComboBox* boxListing(const QWidget* top, const QStringList& captions, const QStringList& values) {
    // The search goes through all the descendants and stops at the first box that agrees in
    // captions, values and order. Editable boxes are passed over, since their entries are only
    // suggestions for typing. The count is compared first, so the loop below can use one index for
    // all three lists.
    for (auto* other : top->findChildren<QComboBox*>()) {
        if (other->isEditable() || other->count() != captions.size())
            continue;
        bool same = true;
        for (int i = 0; same && i < captions.size(); ++i)
            same = other->itemText(i) == captions[i] && other->itemData(i).toString() == values[i];
        if (same)
            return other;
    }
    return nullptr;
}

// A list: "As the game has it" first, then its entries, each holding its value. Boxes made
// together that offer the same entries show one list, the first one's, not a model each.
QComboBox* listBox(const OptionSpec& entry, QWidget* parent) {
    // The two lists run in parallel: captions[i] is shown for values[i], so whatever is added to
    // one must be added to the other.
    QStringList captions{optionText(options::kAsTheGameHasIt)};
    QStringList values{QString()};
    for (const auto& item : entry.list) {
        captions << optionText(item.caption);
        values << q(item.value);
    }
    // window() is the topmost ancestor at this moment, so the boxes that can be shared with are
    // those in the tree the parent already hangs in. The search is done before the new box is
    // made, so only earlier boxes can be found.
    QComboBox* same = boxListing(parent->window(), captions, values);
    auto* box = new QComboBox(parent);
    box->setObjectName(q(entry.control));
    if (same) {
        // Only the entries are shared; each box keeps its own current index. The model still
        // belongs to the box that made it, which must therefore live as long as those borrowing
        // it, and a change to the entries through one box shows in all of them.
        box->setModel(same->model());
    } else {
        for (int i = 0; i < captions.size(); ++i)
            box->addItem(captions[i], values[i]);
    }
    if (!entry.hint.empty())
        box->setToolTip(optionText(entry.hint));
    return box;
}

QComboBox* comboBox(const OptionSpec& entry, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(q(entry.control));
    makeEditable(box);
    // Without this, pressing Enter on a typed text would add it to the list as a new entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The entries are one string parted by bars: "a|b|c" gives three. An empty string is kept away
    // from split(), which would return one blank entry for it.
    if (!entry.items.empty())
        box->addItems(q(entry.items).split(QLatin1Char('|')));
    return box;
}

// A launch switch that today's game ignores or takes otherwise says so in its button's hint.
void showSwitchNote(const OptionSpec& entry, bool on, QWidget* button) {
    if (entry.page != options::Page::CommandLine)
        return;
    // The state is part of the question because the two buttons of a pair can stand for different
    // switches; a pair asks twice, once for each button.
    if (auto note = launch::noteOfCheckBox(entry.id, on))
        button->setToolTip(QString::fromStdString(note->switchText + ": " + note->note));
}

// Adds the controls of one option to a group box's layout.
void addControls(const OptionSpec& entry, QWidget* group, QGridLayout* grid, int& row,
                 OptionBinder& binder) {
    // The binder knows an option by its place in the catalogue, so every case below hands it this
    // index along with the widgets. Each case also moves `row` past the rows it filled, and the
    // caller goes on from there.
    int i = indexOf(entry);
    switch (entry.kind) {
    case Kind::TwoState: {
        auto* on = radio(entry.control, entry.caption, group);
        auto* off = radio(entry.offControl, entry.offCaption, group);
        // The two buttons of a pair form one group of their own.
        auto* pair = new QButtonGroup(group);
        // Radio buttons with the same parent exclude one another by default. Without a group for
        // each pair, choosing in one option would clear the choice made in another option of the
        // same group box.
        pair->addButton(on);
        pair->addButton(off);
        showSwitchNote(entry, true, on);
        showSwitchNote(entry, false, off);
        grid->addWidget(on, row++, 0, 1, 2);
        grid->addWidget(off, row++, 0, 1, 2);
        binder.bindPair(i, on, off);
        break;
    }
    case Kind::Flag: {
        auto* box = new QCheckBox(optionText(entry.caption), group);
        box->setObjectName(q(entry.control));
        showSwitchNote(entry, true, box);
        grid->addWidget(box, row++, 0, 1, 2);
        binder.bindFlag(i, box);
        break;
    }
    case Kind::Text: {
        auto* box = lineEdit(entry, group);
        const GroupExtra* extra = extraOf(entry.group);
        if (entry.caption.empty()) {
            grid->addWidget(box, row++, 0, 1, 2);
        } else if (extra && extra->labelsAbove) {
            grid->addWidget(label(entry.caption, group), row++, 0, 1, 2);
            grid->addWidget(box, row++, 0, 1, 2);
        } else {
            // The row is not advanced here but with the box below, so that label and box share one
            // row.
            grid->addWidget(label(entry.caption, group), row, 0);
            grid->addWidget(box, row++, 1);
        }
        binder.bindText(i, box);
        break;
    }
    case Kind::Choice: {
        auto* box = comboBox(entry, group);
        grid->addWidget(box, row++, 0, 1, 2);
        binder.bindChoice(i, box);
        break;
    }
    case Kind::List: {
        auto* box = listBox(entry, group);
        grid->addWidget(label(entry.caption, group), row, 0);
        grid->addWidget(box, row++, 1);
        binder.bindList(i, box);
        break;
    }
    case Kind::FourWay: {
        auto* panel = new QFrame(group);
        panel->setObjectName(QStringLiteral("Methods"));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* methods = new QGridLayout(panel);
        methods->setContentsMargins(4, 2, 4, 2);
        methods->setSpacing(1);
        methods->addWidget(label(entry.caption, panel), 0, 0, 1, 2);
        // One button group spans the buttons under every label, so a single method is chosen among
        // them all.
        auto* buttons = new QButtonGroup(panel);
        std::vector<QRadioButton*> radios;
        int r = 1, c = 0;
        std::string_view lastLabel;
        for (const auto& m : options::renderMethods()) {
            // This counts on methods with the same label standing together, two to a label. The
            // first label takes row 1, its buttons (2, 0) and (2, 1); the second button moves `r`
            // to 3, where the next label goes.
            if (m.label != lastLabel) {
                methods->addWidget(label(m.label, panel), r++, 0, 1, 2);
                lastLabel = m.label;
                c = 0;
            }
            auto* button = radio(m.control, m.caption, panel);
            buttons->addButton(button);
            // The order is that of renderMethods(), so a button's position in the vector is the
            // position of its method.
            radios.push_back(button);
            methods->addWidget(button, r, c++);
            if (c == 2)
                ++r;
        }
        grid->addWidget(panel, row++, 0, 1, 2);
        binder.bindMethods(i, radios);
        break;
    }
    case Kind::Level: {
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setObjectName(q(entry.control));
        slider->setRange(options::kLowestLevel, options::kHighestLevel);
        slider->setTickPosition(QSlider::TicksAbove);
        slider->setTickInterval(1);
        // The default page step of 10 would jump over levels; with 1, a click beside the handle or
        // a Page key moves by one level.
        slider->setPageStep(1);
        grid->addWidget(label(entry.caption, group), row++, 0, 1, 2);
        grid->addWidget(slider, row++, 0, 1, 2);
        binder.bindLevel(i, slider);
        break;
    }
    }
}

QGridLayout* compactGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    return grid;
}

} // namespace

QGroupBox* buildGroup(options::Page page, std::string_view caption, OptionBinder& binder,
                      QWidget* parent) {
    auto* group = new QGroupBox(optionText(caption), parent);
    auto* grid = compactGrid(group);
    int row = 0;
    // The caption is at once the key into kExtras, the filter on the catalogue below and the
    // source of the title, so it must be passed as the catalogue spells it, not translated.
    const GroupExtra* extra = extraOf(caption);
    if (extra && !extra->heading.empty() && extra->before.empty())
        grid->addWidget(label(extra->heading, group), row++, 0, 1, 2);
    for (const auto& entry : options::optionSpecs()) {
        if (entry.page != page || entry.group != caption)
            continue;
        // The heading appears only if this option belongs to the group being built; otherwise it
        // is left out.
        if (extra && !extra->before.empty() && entry.id == extra->before)
            grid->addWidget(label(extra->heading, group), row++, 0, 1, 2);
        addControls(entry, group, grid, row, binder);
    }
    return group;
}

PageControl::BuiltPage buildColumnsPageInSteps(options::Page page, int columns,
                                               OptionBinder& binder) {
    // Made without a parent: whoever receives the page gives it one. The column layouts are all
    // put in place now, so the steps only fill them and the columns keep their order.
    auto* widget = new QWidget;
    auto* layout = pageLayout(new QHBoxLayout(widget), 4);
    // The groups a column at a time, each column an idle step of its own.
    std::vector<std::function<void()>> steps;
    for (int c = 0; c < columns; ++c) {
        auto* col = new QVBoxLayout;
        col->setSpacing(3);
        layout->addLayout(col, 1);
        // The binder is captured by reference and the widgets by pointer, so all of them must
        // still exist when the step is run, which may be long after this function returns.
        steps.push_back([c, col, widget, page, &binder] {
            std::string_view last;
            for (const auto& entry : options::optionSpecs()) {
                if (entry.page != page || entry.group == last)
                    continue;
                // Set before the column is tested, so the first entry of a group alone decides its
                // column, and later entries cannot open the group a second time elsewhere. This
                // relies on the entries of a group following one another among those of the page;
                // a group split in two would be built twice.
                last = entry.group;
                if (entry.column != c)
                    continue;
                auto* group = buildGroup(page, entry.group, binder, widget);
                col->addWidget(group);
            }
            col->addStretch(1);
        });
    }
    return {widget, std::move(steps)};
}

QWidget* buildColumnsPage(options::Page page, int columns, OptionBinder& binder) {
    // Runs the same steps at once, first to last, for callers that need the whole page on return.
    auto built = buildColumnsPageInSteps(page, columns, binder);
    for (auto& step : built.rest)
        step();
    return built.content;
}

PageControl::BuiltPage buildKeyboardPage(OptionBinder& binder) {
    auto* widget = new QWidget;
    auto* layout = pageLayout(new QVBoxLayout(widget), 4);
    auto* keys = new QHBoxLayout;
    keys->setSpacing(10);
    layout->addLayout(keys);
    std::vector<QGridLayout*> cols;
    QWidget* defaultsGroup = nullptr;
    for (int c = 0; c < 4; ++c) {
        auto* col = new QVBoxLayout;
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(4);
        grid->setColumnStretch(1, 1);
        col->addLayout(grid);
        cols.push_back(grid);
        // No stretch: the room left after the captions goes to the key boxes in equal parts, so
        // that a column of long captions does not get the narrowest boxes.
        keys->addLayout(col);
        // The last column also carries "Defaults". It stands below the key boxes although it is
        // made before them, because their grid, still empty, is already in the column.
        if (c == 3) {
            auto* defaults =
                buildGroup(options::Page::Keyboard, "\"Defaults\"", binder, widget);
            for (auto* r : defaults->findChildren<QRadioButton*>())
                setNavy(r);
            col->addWidget(defaults);
            defaultsGroup = defaults;
        }
        col->addStretch(1);
    }

    // "Mouse options": check boxes in three columns, the sensitivity boxes, the track bar.
    auto* mouse = new QGroupBox(optionText("Mouse options"), widget);
    auto* grid = new QGridLayout(mouse);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);
    // The next free row of each of the five columns, so a mouse option's column must lie between 0
    // and 4. Two options in column 0 land in rows 0 and 1, while the first one in column 3 still
    // starts at row 0.
    std::vector<int> mouseRows(5, 0);
    for (const auto& entry : options::optionSpecs()) {
        if (entry.page != options::Page::Keyboard || entry.group != "Mouse options")
            continue;
        int c = entry.column;
        // addControls() counts rows for a single grid and uses its columns 0 and 1, so each option
        // gets a small grid of its own, which is then placed as one cell.
        auto* cell = new QGridLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setVerticalSpacing(0);
        int r = 0;
        addControls(entry, mouse, cell, r, binder);
        grid->addLayout(cell, mouseRows[c]++, c);
    }
    grid->setColumnStretch(4, 1);
    layout->addWidget(mouse);

    // The key boxes (editable, each with its completer) a column at a time, each column an idle
    // step of its own; then the tab order.
    const auto entries = options::keySpecs();
    std::vector<std::function<void()>> steps;
    // Shared by the steps, which outlive this function: those of the columns fill it, the last one
    // reads it. It has its full size from the start, so box k always belongs to key k, whatever
    // the column order.
    auto boxes = std::make_shared<std::vector<QComboBox*>>(entries.size(), nullptr);
    for (int c = 0; c < 4; ++c) {
        steps.push_back([c, cols, widget, &binder, entries, boxes] {
            int row = 0;
            for (std::size_t k = 0; k < entries.size(); ++k) {
                const auto& entry = entries[k];
                if (entry.column != c)
                    continue;
                // Sized by a few characters, not by measuring every key name of the shared list.
                auto* box = makeKeyBox(widget, binder.keyCompleter(), 6);
                box->setObjectName(q(entry.control));
                box->setMinimumWidth(80);
                cols[c]->addWidget(label(entry.caption, widget), row, 0);
                cols[c]->addWidget(box, row++, 1);
                // This index counts in keySpecs(), not in the option catalogue that indexOf()
                // refers to.
                binder.bindKey(static_cast<int>(k), box);
                (*boxes)[k] = box;
            }
        });
    }
    // Must stay the last step, since it reads the boxes that the column steps have stored.
    steps.push_back([defaultsGroup, mouse, entries, boxes] {
        // Tab follows the eye: the key columns top to bottom, left to right, then "Defaults", then
        // the mouse options.
        std::vector<QWidget*> order;
        for (int c = 0; c < 4; ++c) {
            for (std::size_t k = 0; k < entries.size(); ++k) {
                if (entries[k].column == c)
                    order.push_back((*boxes)[k]);
            }
        }
        for (QWidget* group : {defaultsGroup, static_cast<QWidget*>(mouse)}) {
            for (auto* child : group->findChildren<QWidget*>()) {
                // Keeps the widgets that Tab can reach: the test is on the TabFocus bit, so
                // StrongFocus passes and ClickFocus does not. The inner parts of a combo box are
                // left out, as the box itself stands for them.
                if (child != group && (child->focusPolicy() & Qt::TabFocus) &&
                    child->isWidgetType() && !qobject_cast<QGroupBox*>(child) &&
                    child->parentWidget() && !qobject_cast<QComboBox*>(child->parentWidget()))
                    order.push_back(child);
            }
        }
        // Links neighbours from front to back: for A, B, C it sets A to B, then B to C. Fewer than
        // two widgets leave nothing to link.
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    });
    return {widget, std::move(steps)};
}

QGroupBox* buildCommandLineParams(OptionBinder& binder) {
    auto* group = new QGroupBox(optionText("Command-line params"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    // Starting at -1 keeps the first entry, even one in column 0, from opening a new row.
    int row = 0, lastColumn = -1;
    QHBoxLayout* place = nullptr;
    for (const auto& entry : options::optionSpecs()) {
        if (entry.page != options::Page::CommandLine || entry.group == "Config")
            continue;
        int i = indexOf(entry);
        // Such an option is the text box that goes with the switch before it, so it joins that
        // switch's place and leaves row and column alone. It must follow its switch directly in
        // the catalogue. As the place already ends in a stretch, the box stands at its right end.
        if (entry.rule == options::Rule::FollowsFlag && place) {
            auto* box = lineEdit(entry, group);
            box->setFixedWidth(60);
            place->addWidget(box);
            binder.bindText(i, box);
            continue;
        }
        // A row ends when the column stops growing: columns 0, 1, 3, 0, 2 give three places in row
        // 0 and two in row 1. A repeated column starts a new row too.
        if (entry.column <= lastColumn)
            ++row;
        lastColumn = entry.column;
        place = new QHBoxLayout;
        place->setSpacing(4);
        grid->addLayout(place, row, entry.column);
        if (entry.kind == Kind::TwoState) {
            // buildGroup() takes in every option of that group on this page and binds it, so the
            // group should hold just this one; any other would get its controls a second time from
            // this loop.
            auto* video = buildGroup(options::Page::CommandLine, entry.group, binder, group);
            place->addWidget(video);
        } else {
            // Whatever is not a two-state option is shown and bound as a flag here, whatever its
            // kind says.
            auto* box = new QCheckBox(optionText(entry.caption), group);
            box->setObjectName(q(entry.control));
            showSwitchNote(entry, true, box);
            place->addWidget(box);
            binder.bindFlag(i, box);
        }
        place->addStretch(1);
    }
    return group;
}

} // namespace vetrano::app
