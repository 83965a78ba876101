/*
 * Looks up the advertisement's and the purchase dialog's texts in a constant table with one row
 * for each AdText value and one column for each language. The language is chosen once, at
 * construction.
 */
#include "app/ads/AdTexts.h"

#include "engine/core/Assert.h"
#include "engine/system/System.h"

namespace Orvelle::App
{

namespace
{
struct Pair
{
    const char* english;
    const char* russian;
};

// Rows are found by position, so they must stand in the order of AdText. The check below compares
// only the number of rows, 10 on both sides; two swapped rows would still compile.
constexpr Pair Table[] = {
    {"Ad", "Реклама"},
    {"Orvelle", "Орвелла"},
    {"Raise sheep, cows and chickens on your own farm in the valley!",
     "Растите овец, коров и кур на своей ферме в долине!"},
    {"Play", "Играть"},
    {"Watch to the end to get the reward", "Досмотрите до конца, чтобы получить награду"},
    {"Reward earned! Close the advertisement", "Награда получена! Закройте рекламу"},
    {"Thanks for watching!", "Спасибо за просмотр!"},
    {"Confirm the purchase", "Подтвердите покупку"},
    {"Buy", "Купить"},
    {"Cancel", "Отмена"},
};
static_assert(std::size(Table) == static_cast<size_t>(AdText::Count), "every text has both languages");
} // namespace

// The match is exact: "ru-RU" would give English.
AdTexts::AdTexts(const std::string& language) : _russian(language == "ru") {}

AdTexts AdTexts::ForSystem()
{
    return AdTexts(Engine::System::Language());
}

const char* AdTexts::Get(AdText text) const
{
    auto i = static_cast<size_t>(text);
    ORVELLE_ASSERT(i < std::size(Table));
    return _russian ? Table[i].russian : Table[i].english;
}

} // namespace Orvelle::App
