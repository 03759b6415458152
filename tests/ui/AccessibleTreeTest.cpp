// The main window as a screen reader sees it, through Qt's accessibility interfaces: every
// control has a name and a role, descriptions say something the name does not and hold no
// markup, the logos are named pictures, and the status line is a status bar.

#include "ui/MainWindowView.h"

#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <optional>

namespace {

class AccessibleTree : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        testsupport::testApplication();
        // A name made to look like markup must reach the reader as it is.
        store("Centro Norte", "Aula <b>1", {scene(" Pizarra  grande", 1, 2, 3)});
        view.emplace(makeState());
        view->resize(700, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*view));
        // The first centre holds no classroom; the second one's scene shows in the rows.
        QAccessibleInterface* centre = find(QAccessible::ComboBox, "Centro");
        ASSERT_NE(centre, nullptr);
        state->selection().centreChosen(1);
    }

    // Depth first through the accessible tree, as a reader walks it.
    void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& into) {
        into.append(node);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                walk(child, into);
    }
    QList<QAccessibleInterface*> tree() {
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(&*view), all);
        return all;
    }
    QAccessibleInterface* find(QAccessible::Role role, const char* name) {
        // A drop-down reads its current entry as its name, and its label as its label.
        for (QAccessibleInterface* node : tree()) {
            auto* widget = qobject_cast<QWidget*>(node->object());
            const QString named = role == QAccessible::ComboBox && widget
                                      ? widget->accessibleName()
                                      : node->text(QAccessible::Name);
            if (node->role() == role && named == QString::fromUtf8(name))
                return node;
        }
        QStringList seen;
        for (QAccessibleInterface* node : tree())
            seen.append(QString::number(int(node->role())) + u':' + node->text(QAccessible::Name));
        ADD_FAILURE() << "no " << int(role) << " named " << name << " in "
                      << seen.join(u", ").toStdString();
        return nullptr;
    }

    std::optional<MainWindowView> view;
};

TEST_F(AccessibleTree, EveryControlHasANameARoleAndNoMarkup) {
    int buttons = 0, pickers = 0;
    QSet<QString> names;
    for (QAccessibleInterface* node : tree()) {
        const QAccessible::Role role = node->role();
        if (role != QAccessible::PushButton && role != QAccessible::ComboBox)
            continue;
        const QString name = node->text(QAccessible::Name);
        const QString description = node->text(QAccessible::Description);
        SCOPED_TRACE(name.toStdString());
        (role == QAccessible::PushButton ? buttons : pickers) += 1;
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_FALSE(names.contains(name)) << "two controls read alike";
        names.insert(name);
        EXPECT_NE(description, name) << "a description that repeats the name adds nothing";
        EXPECT_FALSE(description.contains(u'<')) << description.toStdString();
    }
    EXPECT_EQ(buttons, 6 + 3 * 2);
    EXPECT_EQ(pickers, 3);
}

TEST_F(AccessibleTree, RowButtonsSayWhatTheyAddOrRemoveAndPickersTheirChoice) {
    for (const char* name : {"Añadir centro", "Eliminar centro", "Añadir aula o espacio",
                             "Eliminar aula o espacio", "Añadir escena", "Eliminar escena"}) {
        QAccessibleInterface* button = find(QAccessible::PushButton, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->text(QAccessible::Description).isEmpty()) << name;
    }
    QAccessibleInterface* classroom = find(QAccessible::ComboBox, "Aula/Espacio");
    ASSERT_NE(classroom, nullptr);
    EXPECT_EQ(classroom->text(QAccessible::Value), QStringLiteral("Aula <b>1"));
    EXPECT_EQ(classroom->text(QAccessible::Description), QString());
    QAccessibleInterface* scenes = find(QAccessible::ComboBox, "Escena");
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->text(QAccessible::Value), QStringLiteral(" Pizarra  grande"));

    // The label beside each drop-down is its label for the reader too.
    for (const char* name : {"Centro", "Aula/Espacio", "Escena"}) {
        QAccessibleInterface* picker = find(QAccessible::ComboBox, name);
        ASSERT_NE(picker, nullptr);
        const auto labels = picker->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << name;
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

TEST_F(AccessibleTree, LogosArePicturesWithNamesAndTheStatusLineIsAStatusBar) {
    EXPECT_NE(find(QAccessible::Graphic, "Norq"), nullptr);
    EXPECT_NE(find(QAccessible::Graphic, "Tovik"), nullptr);
    for (QAccessibleInterface* node : tree())
        EXPECT_FALSE(node->role() == QAccessible::Client &&
                     node->text(QAccessible::Name).isEmpty() && node->childCount() == 0)
            << "an unnamed filler";

    // A recall is announced on the status line.
    state->selection().sceneChosen(0);
    bool found = false;
    for (QAccessibleInterface* node : tree())
        if (node->role() == QAccessible::StatusBar) {
            found = true;
            EXPECT_EQ(node->text(QAccessible::Name), state->camera().statusText());
        }
    EXPECT_TRUE(found) << "no status bar in the tree";
}

} // namespace
