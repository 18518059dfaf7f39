#include "widgets/accessible_roles.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <set>

namespace {

std::set<const QObject*>& Buttons() {
    static std::set<const QObject*> buttons;
    return buttons;
}

std::set<const QObject*>& DescribedItems() {
    static std::set<const QObject*> items;
    return items;
}

QString WithoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A menu item as Qt's own tells it, with a description added.
class DescribedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DescribedMenuItem(QMenu& menu, QAction& action) : menu_(&menu), action_(&action) {}

    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_.data(); }
    QWindow* window() const override { return parent() != nullptr ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QRect rect() const override {
        const QRect local = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(action_->text());
        case QAccessible::Description:
            return action_->statusTip();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.disabled = !action_->isEnabled();
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focusable = action_->isEnabled();
        s.focused = menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        return action_->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (Buttons().count(object) != 0) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Button);
    if (DescribedItems().count(object) != 0) {
        auto* action = static_cast<QAction*>(object);
        if (auto* menu = qobject_cast<QMenu*>(action->parent())) return new DescribedMenuItem(*menu, *action);
    }
    return nullptr;
}

void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void Register(std::set<const QObject*>& registry, QObject& object) {
    InstallFactoryOnce();
    registry.insert(&object);
    QObject::connect(&object, &QObject::destroyed, [&registry](QObject* gone) { registry.erase(gone); });
}

}  // namespace

void SpeakAsButton(QWidget& widget) { Register(Buttons(), widget); }

void DescribeByStatusTip(QAction& action) {
    Register(DescribedItems(), action);
    QObject::connect(&action, &QAction::changed, &action, [&action] {
        if (!QAccessible::isActive()) return;
        QAccessibleEvent event(&action, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    });
}
