// The host's shell, which has no windows: only a task-pane container with two panes, of which one at most is shown.
#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <set>

#include "platform/main_thread.h"
#include "platform/task_pane_container.h"
#include "standin/virtual_table.h"

namespace standin {

class Shell {
public:
    IShellService* Service() { return service_.As<IShellService>(); }

private:
    static const VirtualTable<Shell>& ServiceTable();
    static const VirtualTable<Shell>& ContainerTable();

    // The function runs in Qt's event loop.
    void Post(const std::function<void()>& function);

    ITaskPaneContainer* Container() { return container_.As<ITaskPaneContainer>(); }

    int32_t Count() const { return names_.size(); }
    void GetPaneId(QString* id, int32_t position) const { *id = names_.keys().value(position); }
    void GetName(QString* name, const QString& id) const { *name = names_.value(id); }
    void GetIcon(QString* icon, const QString& id) const { *icon = id + ".svg"; }
    void GetIconUrls(QStringList* urls, const QString& id) const { *urls = QStringList{"icons/" + id + ".svg"}; }
    bool IsVisible(const QString& id) const { return id == shownId_; }
    // False for an unknown pane, and while the container is locked.
    bool Activate(const QString& id);

    bool IsLocked() const { return isLocked_; }
    void SetLock(bool isLocked);
    int32_t State() const { return state_; }
    void SetState(int32_t state) { state_ = state; }

    void Advise(ITaskPaneContainerEvent* handler) { handlers_.insert(handler); }
    void Unadvise(ITaskPaneContainerEvent* handler) { handlers_.erase(handler); }

    Facet service_ = ServiceTable().FacetOf(this);
    Facet container_ = ContainerTable().FacetOf(this);
    QObject mainThread_;  // posted functions that have not run end with it
    const QMap<QString, QString> names_ = {{"selection", "Selection"}, {"styles", "Styles"}};  // by id
    QString shownId_;
    bool isLocked_ = false;
    int32_t state_ = 0;
    std::set<ITaskPaneContainerEvent*> handlers_;
};

}  // namespace standin
