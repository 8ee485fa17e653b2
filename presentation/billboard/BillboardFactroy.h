#pragma once
// Makes a role's billboard: a new scene object "Billboard" with the widget class the role
// record's type asks for (BillboardWidgets.h), attached to the role. Install makes it the
// actors' billboard factory. Never instantiated. Main thread.
class Actor;
class BaseBillboardWidget;

class BillboardFactroy {
public:
    BillboardFactroy() = delete;
    static BaseBillboardWidget* Create(Actor& role);
    static void Install();
};
