/*
 * Turns a plain item record into an object that the bag can own and scripts can query. The
 * accessors read and write the inherited fields directly, so the object and its record are one and
 * the same. Scripts may hold on to that address, which is why destruction reports it to them.
 */
#pragma once

#include "Data/Records/ItemRecords.h"
#include "Engine/Script/Lua.h"

/// One entry of the bag.
class Item : public __item_info {
public:
    Item() = default;
    explicit Item(const __item_info& info) : __item_info(info) {}
    // Runs before the memory goes, so the scripts drop their reference to this item in time.
    ~Item() { engine::lua::forgetRecord(this); }

    // Not a copy: changes made through this pointer change the item.
    __item_info* getData() { return this; }

    unsigned getID() const { return id; }
    void setID(unsigned value) { id = value; }
    // Tells single items apart when the bag replaces one; getID is what the bag searches by item
    // type.
    int getrealID() const { return realid; }
    unsigned getIdType() const { return idType; }
    void setIdType(unsigned value) { idType = value; }
    int getPostion() const { return ucPosition; }
    void setPosition(int value) { ucPosition = value; }
    int getPlace() const { return usPlace; }
    void setPlace(int value) { usPlace = value; }
    int getOwnerID() const { return idOwner; }
    void setOwnerID(int value) { idOwner = value; }
    int getIconID() const { return uIcon; }
    void setIconID(int value) { uIcon = value; }
    unsigned short getAmount() const { return usAmount; }
    void setAmount(unsigned short value) { usAmount = value; }
    unsigned getPrice() const { return dwPrice; }
    void setPrice(unsigned value) { dwPrice = value; }
    unsigned short getMonopoly() const { return usMonopoly; }
    void setMonopoly(unsigned short value) { usMonopoly = value; }
    unsigned char getColor() const { return ucColor; }
    void setColor(unsigned char value) { ucColor = value; }
    bool isCanLeaveUp() const { return bShowEquipLevUp; }
    void setCanLeaveUp(bool value) { bShowEquipLevUp = value; }
    unsigned getIdNeedReel() const { return idNeedReel; }
    void setIdNeedReel(unsigned value) { idNeedReel = value; }
    int getucGemAmount() const { return ucGemAmount; }
    unsigned getBinding() const { return nBinding; }
    // A different field from ucPosition, which getPostion returns. Reports from the server fill
    // this one.
    int getPos() const { return pos; }
    int getBagType() const { return bagType; }

    const char* getName() const { return strName.getData(); }
    void setName(const char* name) { strName = KXString(name); }
    const char* getTip() const { return strTip.getData(); }
    void setTip(const char* tip) { strTip = KXString(tip); }

    /// A default gem for an index outside the list.
    __stGemInfo__ getVecGem(int index) const
    {
        // A negative index becomes huge in the cast and so fails the same test.
        return static_cast<std::size_t>(index) < vecGem.size() ? vecGem[index] : __stGemInfo__();
    }
};
