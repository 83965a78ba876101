// One diamond pack of the shop. Its id's decimal text is the store's product id.
#pragma once

namespace Orvelle::Model::Definitions::Settings
{

struct ShopPackage
{
    int Id = 0;
    bool Active = false;
    int Price = 0;
    int Voices = 0;
    int Diamonds = 0;
    int Bonus = 0; // granted on top of Diamonds
    int Stock = 0; // discount badge in percent, shown when above 0
    bool Top = false;
    float Dollars = 0.0f; // shown as "{0}$" and reported as revenue
};

} // namespace Orvelle::Model::Definitions::Settings
