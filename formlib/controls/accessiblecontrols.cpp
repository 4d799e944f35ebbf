// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/accessiblecontrols.h"

#include "formlib/controls/tgroupbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"

#include <QAccessibleWidget>
#include <QTabBar>
#include <QToolButton>
#include <array>

namespace formlib {

namespace {

// Gives Qt's accessibility layer its own interface objects for the library's controls.
// InstallAccessibleControls registers AccessibleControl as a factory; Qt calls it with a class
// name and an object, and the matching row of faces builds the interface, while a page control's
// tab bar is recognised by its parent. The interface classes keep no copies: they read their
// control at the time of the query and reach other objects' interfaces through Face, which passes
// null on. Page control, strip and pages form one chain of parent and child, so their answers
// about each other have to agree.
QAccessibleInterface* Face(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

class PanelAccessible : public DescribedAccessible {
public:
    explicit PanelAccessible(TPanel* panel) : DescribedAccessible(panel) {}

    // Worked out on each query, so a caption set or cleared later changes the role without a new
    // interface object.
    QAccessible::Role role() const override
    {
        return Panel()->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QString Text(QAccessible::Text t) const override
    {
        QString text = DescribedAccessible::Text(t);
        // A name the base class finds wins; the caption only fills a gap.
        if (t == QAccessible::Name && text.isEmpty())
            text = Panel()->Caption();
        return text;
    }

private:
    // An unchecked cast: it relies on the factory pairing this class with the TPanel row. Qt also
    // asks the factory about base classes, so the widget may be of a class derived from TPanel.
    TPanel* Panel() const { return static_cast<TPanel*>(widget()); }
};

class ImageAccessible : public DescribedAccessible, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage* image) : DescribedAccessible(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The image interface is the second base, so its address differs from that of the first.
        // The cast to that base has to come before the conversion to void*, or Qt would call
        // through the wrong table.
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return text(QAccessible::Description); }
    // Measures the picture, not the widget, in device-independent units: 200 by 100 pixels at a
    // device pixel ratio of 2 give 100 by 50.
    QSize imageSize() const override { return Image()->Picture().deviceIndependentSize().toSize(); }
    // The widget's top left corner in screen coordinates, wherever inside the widget the picture
    // is drawn.
    QPoint imagePosition() const override { return Image()->mapToGlobal(QPoint(0, 0)); }

private:
    TImage* Image() const { return static_cast<TImage*>(widget()); }
};

// The page control holds only its tab strip; the pages sit under their tabs. The strip alone
// has the focus that the page control passes on to it.
class PageControlAccessible : public DescribedAccessible {
public:
    explicit PageControlAccessible(TPageControl* pages) : DescribedAccessible(pages) {}

    // Has to agree with child and indexOfChild, which know index 0 alone.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? Face(Pages()->tabBar()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares the underlying objects, not the interface pointers.
        return child && child->object() == Pages()->tabBar() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Qt's hasFocus follows a focus proxy, so the base state can call the page control focused
        // while the strip is, and two objects would claim the focus.
        state.focused = false;
        return state;
    }

private:
    TPageControl* Pages() const { return static_cast<TPageControl*>(widget()); }
};

// The tabs are the pages, then those of Qt's scroll arrows that show.
class TabStripAccessible : public DescribedAccessible {
public:
    explicit TabStripAccessible(QTabBar* strip)
        : DescribedAccessible(strip, QAccessible::PageTabList)
    {
    }

    // Pages come first, then visible arrows: with 3 pages and 2 arrows, children 0 to 2 are pages
    // and 3 to 4 are arrows. child and indexOfChild use the same numbering and must change
    // together with this.
    int childCount() const override { return Pages()->PageCount() + int(Arrows().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int count = Pages()->PageCount();
        if (index >= 0 && index < count)
            return Face(Pages()->Pages(index));
        const QList<QToolButton*> arrows = Arrows();
        // With 3 pages and 2 arrows, index 4 gives arrow 1, and index 5 gives null. A negative
        // index fails both tests and gives null too.
        return index >= count && index - count < arrows.size() ? Face(arrows.at(index - count))
                                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // The inverse of child. A page that belongs to another page control is no child here,
        // though it is a TTabSheet.
        if (auto* page = qobject_cast<TTabSheet*>(child->object()))
            return page->PageControl() == Pages() ? page->PageIndex() : -1;
        const int arrow = int(Arrows().indexOf(child->object()));
        return arrow < 0 ? -1 : Pages()->PageCount() + arrow;
    }
    QString Text(QAccessible::Text t) const override
    {
        // Null when no page is active; the strip then falls back on its own texts. A request for
        // help has already become one for the description in text().
        QAccessibleInterface* front = Face(Pages()->ActivePage());
        if (front && (t == QAccessible::Name || t == QAccessible::Description))
            return front->text(t);
        return DescribedAccessible::Text(t);
    }

private:
    // The unchecked cast holds because the factory builds this class only for a tab bar whose
    // parent is a TPageControl.
    TPageControl* Pages() const { return static_cast<TPageControl*>(widget()->parentWidget()); }
    QList<QToolButton*> Arrows() const
    {
        // Direct children only, so a tool button nested deeper in the strip is not taken for an
        // arrow. The list is rebuilt on each call, as arrows come and go with the strip's width.
        QList<QToolButton*> arrows =
            widget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        arrows.removeIf([](const QToolButton* arrow) { return !arrow->isVisible(); });
        return arrows;
    }
};

// What the screen shows of a choice group at once, as a screen reader says it: its caption
// with its choices ("Answers: K, Ca"), and what is chosen (ChosenHint, NoneChosenHint).
QString ChoiceListing(const TRadioGroup* group)
{
    const QString items = group->Items().join(QLatin1String(", "));
    const QString caption = group->Caption().trimmed();
    // With one part missing, the sum is the other part without a stray colon; with both missing it
    // is empty.
    if (caption.isEmpty() || items.isEmpty())
        return caption + items;
    return caption + QLatin1String(": ") + items;
}

QString ChosenState(const TRadioGroup* group)
{
    const int chosen = group->ItemIndex();
    // A negative index means that nothing is chosen, and must be caught before Items().at(), which
    // needs a valid index.
    if (chosen < 0)
        return group->NoneChosenHint();
    // An empty hint yields no text at all. With the hint "Chosen: %1", choices K and Ca and index
    // 1, the result is "Chosen: Ca".
    return group->ChosenHint().isEmpty() ? QString()
                                         : group->ChosenHint().arg(group->Items().at(chosen));
}

// The separator appears only between two non-empty texts.
QString JoinedTexts(const QString& first, const QString& then, QLatin1String between)
{
    return first.isEmpty() || then.isEmpty() ? first + then : first + between + then;
}

// A page is its tab: named by its caption and its place among the pages, described by its
// hint or else by what its labels and choice groups say, where its tab is in the strip.
class PageAccessible : public DescribedAccessible {
public:
    explicit PageAccessible(TTabSheet* page) : DescribedAccessible(page, QAccessible::PageTab) {}

    // Answers with the strip, not the parent widget, to match the strip listing the pages as its
    // children. A page outside any page control keeps its ordinary parent.
    QAccessibleInterface* parent() const override
    {
        const TPageControl* pages = Page()->PageControl();
        return pages ? Face(pages->tabBar()) : QAccessibleWidget::parent();
    }
    QString Text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Name();
        QString text = DescribedAccessible::Text(t);
        // Gathered only when no description is set, since it searches the page's whole widget
        // tree.
        if (t == QAccessible::Description && text.isEmpty())
            text = Contents();
        return text;
    }
    QRect rect() const override
    {
        const TPageControl* pages = Page()->PageControl();
        const QRect tab = Tab();
        // Tab() is empty when there is no page control, so pages is dereferenced only when it is
        // set.
        return tab.isEmpty() ? QRect()
                             : QRect(pages->tabBar()->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const TPageControl* pages = Page()->PageControl();
        // Without a page control there is no tab to speak for, so the plain widget state stands.
        if (!pages)
            return state;
        // A tab shows while it is in the strip's view, whichever page is in front; the focus
        // is the strip's.
        state.invisible = Tab().isEmpty();
        state.offscreen = state.invisible;
        state.selectable = true;
        state.selected = pages->ActivePage() == Page();
        state.focusable = false;
        state.focused = false;
        return state;
    }

private:
    TTabSheet* Page() const { return static_cast<TTabSheet*>(widget()); }
    QString Name() const
    {
        const QString name =
            widget()->accessibleName().isEmpty() ? Page()->Caption() : widget()->accessibleName();
        const TPageControl* pages = Page()->PageControl();
        if (!pages || pages->PlaceHint().isEmpty())
            return name;
        // PageIndex counts from 0 and the spoken place from 1: "Salts" at index 1 of 4 pages, with
        // the hint "%1 of %2", becomes "Salts, 2 of 4".
        const QString place =
            pages->PlaceHint().arg(Page()->PageIndex() + 1).arg(pages->PageCount());
        return name.isEmpty() ? place : name + QLatin1String(", ") + place;
    }
    // The tab's rectangle in the strip, the part of it that the strip shows; empty while the
    // page control is hidden or the tab scrolled out of view.
    QRect Tab() const
    {
        const TPageControl* pages = Page()->PageControl();
        if (!pages || !pages->isVisible())
            return {};
        const QTabBar* strip = pages->tabBar();
        // Assumes that tabs and pages share their indexes. A tab 80 wide starting at 180 in a
        // strip 200 wide leaves a part 20 wide; one wholly past the edge leaves nothing, which
        // state() reports as invisible.
        return strip->tabRect(Page()->PageIndex()).intersected(strip->rect());
    }
    QString Contents() const
    {
        QStringList parts;
        if (const QString labels = LabelTexts(Page(), LabelKind::Any); !labels.isEmpty())
            parts << labels;
        for (const TRadioGroup* group : Page()->findChildren<TRadioGroup*>()) {
            // Visibility is judged relative to the page, so a page behind the front one still
            // describes its groups, while a group hidden within the page is left out.
            if (!group->isVisibleTo(Page()))
                continue;
            // Gives a line such as "Answers: K, Ca; Chosen: Ca". A group with nothing to say adds
            // no blank line.
            if (const QString said =
                    JoinedTexts(ChoiceListing(group), ChosenState(group), QLatin1String("; "));
                !said.isEmpty())
                parts << said;
        }
        return parts.join(QLatin1Char('\n'));
    }
};

// A group is named by its question and then its caption and choices, so that entering it, onto
// a choice or onto the group, tells them; it is described by what is chosen.
class RadioGroupAccessible : public DescribedAccessible {
public:
    explicit RadioGroupAccessible(TRadioGroup* group)
        : DescribedAccessible(group, QAccessible::Grouping)
    {
    }

    QString Text(QAccessible::Text t) const override
    {
        QString text = DescribedAccessible::Text(t);
        if (t == QAccessible::Name) {
            const QString listing = ChoiceListing(Group());
            // Unlabelled, a group's own name would be its caption again.
            if (text.isEmpty() || text == Group()->Caption().trimmed())
                return listing;
            // A question "Which metals?" before the listing gives "Which metals? Answers: K, Ca".
            return JoinedTexts(text, listing, QLatin1String(" "));
        }
        if (t == QAccessible::Description && text.isEmpty())
            text = ChosenState(Group());
        return text;
    }

private:
    TRadioGroup* Group() const { return static_cast<TRadioGroup*>(widget()); }
};

class LabelAccessible : public DescribedAccessible {
public:
    explicit LabelAccessible(TLabel* label) : DescribedAccessible(label, QAccessible::StaticText) {}

    QString Text(QAccessible::Text t) const override
    {
        // Qt would name an unnamed widget after a neighbour of its own choosing.
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? Label()->Caption()
                                                        : widget()->accessibleName();
        return DescribedAccessible::Text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        // match is a set of flags, so the target is looked up only when this relation is among
        // those asked for.
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface* labelled = Labelled())
                relations.append({labelled, QAccessible::Labelled});
        }
        return relations;
    }

private:
    TLabel* Label() const { return static_cast<TLabel*>(widget()); }
    QAccessibleInterface* Labelled() const
    {
        if (QWidget* control = Label()->FocusControl())
            return Face(control);
        QAccessibleInterface* window = Face(Label()->window());
        // The window's own interface decides whether it is a dialog. In any other window, a label
        // without a FocusControl stands for nothing, and relations() adds no entry.
        return window && window->role() == QAccessible::Dialog ? window : nullptr;
    }
};

class ChoiceAccessible : public DescribedAccessible {
public:
    explicit ChoiceAccessible(TGroupButton* choice)
        : DescribedAccessible(choice, QAccessible::RadioButton)
    {
    }

    QString Text(QAccessible::Text t) const override
    {
        // Qt would name an unnamed choice after its group's caption.
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? Choice()->text()
                                                        : widget()->accessibleName();
        QString text = DescribedAccessible::Text(t);
        if (t == QAccessible::Description && text.isEmpty())
            text = Place();
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Choice()->isChecked();
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        const QObject* group = Choice()->parentWidget();
        // Drops just the group's entry; labels that come from elsewhere stay.
        relations.removeIf([group](const auto& relation) {
            return relation.second == QAccessible::Label && relation.first->object() == group;
        });
        return relations;
    }
    QStringList actionNames() const override
    {
        // Press is put ahead of the base class's actions; doAction has to handle whatever is added
        // here.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Goes through click() rather than setting the checked state, so the button's own click
        // handling runs.
        if (action == pressAction())
            Choice()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TGroupButton* Choice() const { return static_cast<TGroupButton*>(widget()); }
    QString Place() const
    {
        const auto* group = qobject_cast<const TRadioGroup*>(Choice()->parentWidget());
        if (!group || group->PlaceHint().isEmpty())
            return {};
        // Finds the button by pointer: the second of 3 choices with the hint "%1 of %2" gives "2
        // of 3". The text stays empty if the button is not among the group's items.
        for (int i = 0; i < group->ItemCount(); ++i) {
            if (group->ItemButton(i) == Choice())
                return group->PlaceHint().arg(i + 1).arg(group->ItemCount());
        }
        return {};
    }
};

// Gives the constructors one common signature, so that they fit in a table. Qt takes ownership of
// the returned interface.
template <class Control, class Accessible> QAccessibleInterface* Make(QObject* object)
{
    return new Accessible(static_cast<Control*>(object));
}

struct FaceRow {
    const QMetaObject* meta;
    QAccessibleInterface* (*make)(QObject*);
};

// A new control needs just a row here; the list of names takes its size from this table. Make's
// cast is unchecked, so the meta-object and the Control argument of a row have to name the same
// class.
const FaceRow faces[] = {
    {&TPanel::staticMetaObject, Make<TPanel, PanelAccessible>},
    {&TImage::staticMetaObject, Make<TImage, ImageAccessible>},
    {&TPageControl::staticMetaObject, Make<TPageControl, PageControlAccessible>},
    {&TTabSheet::staticMetaObject, Make<TTabSheet, PageAccessible>},
    {&TRadioGroup::staticMetaObject, Make<TRadioGroup, RadioGroupAccessible>},
    {&TLabel::staticMetaObject, Make<TLabel, LabelAccessible>},
    {&TGroupButton::staticMetaObject, Make<TGroupButton, ChoiceAccessible>},
};

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object)
{
    // Qt asks about every class of every object it meets, so the names are measured once.
    static const auto names = [] {
        // Runs parallel to faces: names[i] belongs to faces[i]. The strings are not copied but
        // point into the meta-objects, which live as long as the program.
        std::array<QLatin1String, std::size(faces)> n;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = QLatin1String(faces[i].meta->className());
        return n;
    }();
    static const QLatin1String tabStrip(QTabBar::staticMetaObject.className());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (className == names[i])
            return faces[i].make(object);
    }
    // A page control's own tab strip.
    if (className == tabStrip && qobject_cast<TPageControl*>(object->parent()))
        return new TabStripAccessible(static_cast<QTabBar*>(object));
    // Null leaves the object to Qt, which goes on to other factories and base classes; a tab bar
    // outside a TPageControl thus keeps Qt's own interface.
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // The comma expression gives the static a value, so the installation runs as its initialiser,
    // on the first call alone.
    static const bool installed = (QAccessible::installFactory(AccessibleControl), true);
    (void)installed;
}

QString LabelTexts(const QWidget* container, LabelKind kind)
{
    QStringList texts;
    // Searches at every depth, so labels inside nested panels count too.
    for (const TLabel* label : container->findChildren<TLabel*>()) {
        // Judged relative to the container, so labels are found even while the container itself is
        // hidden.
        if (!label->isVisibleTo(container) || label->Caption().isEmpty())
            continue;
        if (kind == LabelKind::Free && label->FocusControl())
            continue;
        texts << label->Caption();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace formlib
