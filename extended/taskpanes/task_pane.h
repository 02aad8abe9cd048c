// One task pane of the application, known by its id.
#pragma once

#include <QString>

#include "extended/taskpanes/dynamic_object.h"

class NjCmnTaskPaneEx final : public NJCExtendJsObj<NjCmnTaskPaneEx> {
public:
    // Puts a new pane object into the result. Without a script runtime it hands nothing out.
    static void HandOut(const QString& id, NJSVariant& result);

    // Takes the id out of the core object, a QVariant on the heap, and frees that.
    void Initialize() override;
    const QString& Id() const { return id_; }

private:
    void DescribeMembers(const ClassDescriber& describer) override;

    QString id_;
};
