#pragma once
// One row of a billboard: places its elements in a row whose bottom is at local height hight
// and returns the row's height.
class IPartLayout {
public:
    virtual ~IPartLayout() = default;
    virtual float reSort(float hight) = 0;
};
