#!/usr/bin/env python3
"""Writes the two locale tables, data/Locales/en.json and data/Locales/ru.json, from one table.

Usage: tools/defsgen/locales.py [--check]
Each entry holds a key with its English and Russian text, so both tables always have the same keys.
"$1" and "$2" in task texts stand for the task's target count and its qualifier (a breed, a level).
"""

import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

FARMS = {
    # farm: (en plural, ru genitive plural, en collectors, ru collectors genitive, ru collectors accusative)
    "sheep": ("sheep", "овец", "shearers", "стригалей", "стригалей"),
    "chicken": ("hens", "кур", "egg catchers", "сборщиков яиц", "сборщиков яиц"),
    "cow": ("cows", "коров", "milkmaids", "доярок", "доярок"),
}

BREEDS = {
    "sheep": [
        ("Diamond Sheep", "Алмазная овца"), ("Lamb", "Ягнёнок"), ("Curly Sheep", "Кудрявая овца"),
        ("Cotton Sheep", "Хлопковая овца"), ("Fluffy Sheep", "Пушистая овца"),
        ("Cloud Sheep", "Облачная овца"), ("Snowy Sheep", "Снежная овца"), ("Silk Sheep", "Шёлковая овца"),
        ("Silver Sheep", "Серебряная овца"), ("Golden Sheep", "Золотая овца"),
        ("Rainbow Sheep", "Радужная овца"), ("Starry Sheep", "Звёздная овца"),
        ("Royal Sheep", "Королевская овца"),
    ],
    "chicken": [
        ("Diamond Hen", "Алмазная курица"), ("Chick", "Цыплёнок"), ("Speckled Hen", "Пёстрая курица"),
        ("Brown Hen", "Бурая несушка"), ("Crested Hen", "Хохлатка"), ("Downy Hen", "Пуховая курица"),
        ("Ginger Hen", "Рыжая курица"), ("Silver Hen", "Серебристая курица"),
        ("Velvet Hen", "Бархатная курица"), ("Golden Hen", "Золотая курица"),
        ("Rainbow Hen", "Радужная курица"), ("Fire Hen", "Огненная курица"),
        ("Royal Hen", "Королевская курица"),
    ],
    "cow": [
        ("Diamond Cow", "Алмазная корова"), ("Calf", "Телёнок"), ("Spotted Cow", "Пятнистая корова"),
        ("Brown Cow", "Бурёнка"), ("Meadow Cow", "Луговая корова"), ("Creamy Cow", "Сливочная корова"),
        ("Chocolate Cow", "Шоколадная корова"), ("Strawberry Cow", "Клубничная корова"),
        ("Silver Cow", "Серебряная корова"), ("Golden Cow", "Золотая корова"),
        ("Rainbow Cow", "Радужная корова"), ("Starry Cow", "Звёздная корова"),
        ("Royal Cow", "Королевская корова"),
    ],
}

# Texts the game asks for by name (windows, buttons, hints, notifications, formats).
TEXTS = [
    # formatting
    ("shortWheek", "w", "н"),
    ("shortDays", "d", "д"),
    ("shortHours", "h", "ч"),
    ("shortMinutes", "m", "мин"),
    ("seconds", "sec", "сек"),
    ("minutes", "min", "мин"),
    ("part", "Chapter", "Глава"),
    ("shortPart", "Ch.", "Гл."),
    ("day", "Day", "День"),
    ("performed", "Done:", "Выполнено:"),
    # territory windows
    ("buyTerritory", "Buy land", "Купить участок"),
    ("boughtLand", "Bought land", "Купленная земля"),
    ("sowPasture", "Sow a pasture", "Засеять пастбище"),
    ("installWater", "Dig a pond", "Выкопать пруд"),
    ("buildRepository", "Build a repository", "Построить склад"),
    ("pasture", "Pasture, level $1", "Пастбище, уровень $1"),
    ("water", "Pond, level $1", "Пруд, уровень $1"),
    ("repository", "Repository, level $1", "Склад, уровень $1"),
    ("descriptionGrass", "Animals graze here. Every level makes the grass grow back faster, so the "
     "pasture feeds more animals.", "Здесь пасутся животные. С каждым уровнем трава отрастает "
     "быстрее, и пастбище кормит больше животных."),
    ("descriptionWater", "Animals drink here. Every level fills the pond faster, so it waters more "
     "animals.", "Здесь животные пьют. С каждым уровнем пруд наполняется быстрее и поит больше "
     "животных."),
    ("improve", "Improve", "Улучшить"),
    ("exchangePastureBtn", "Change the pasture", "Переделать пастбище"),
    ("exchangeWaterBtn", "Change the pond", "Переделать пруд"),
    ("exchangeRepositoryBtn", "Change the repository", "Переделать склад"),
    ("exchangeGrass", "Make a pasture", "Сделать пастбище"),
    ("exchangeWater", "Make a pond", "Сделать пруд"),
    ("exchangeRepository", "Make a repository", "Сделать склад"),
    ("expelSheep", "Send this sheep away from the farm?", "Отпустить эту овцу с фермы?"),
    ("expelChicken", "Send this hen away from the farm?", "Отпустить эту курицу с фермы?"),
    ("expelCow", "Send this cow away from the farm?", "Отпустить эту корову с фермы?"),
    # convertor and speed-up
    ("goExchanger", "To the exchange", "В обменник"),
    ("goShop", "To the shop", "В магазин"),
    ("ImproveTerritoryConvertorMoney", "Not enough coins to improve. Watch a video and improve for free!",
     "Не хватает монет на улучшение. Посмотрите видео и улучшите бесплатно!"),
    ("ImproveTerritoryConvertorDiamond", "Not enough diamonds to improve. Watch a video and improve for "
     "free!", "Не хватает алмазов на улучшение. Посмотрите видео и улучшите бесплатно!"),
    ("SetTerritoryConvertorMoney", "Not enough coins to build. Watch a video and build for free!",
     "Не хватает монет на постройку. Посмотрите видео и постройте бесплатно!"),
    ("SetTerritoryConvertorDiamond", "Not enough diamonds to build. Watch a video and build for free!",
     "Не хватает алмазов на постройку. Посмотрите видео и постройте бесплатно!"),
    ("BuyTerritoryConvertorMoney", "Not enough coins for this land. Watch a video and get it for free!",
     "Не хватает монет на участок. Посмотрите видео и получите его бесплатно!"),
    ("BuyTerritoryConvertorDiamond", "Not enough diamonds for this land. Watch a video and get it for "
     "free!", "Не хватает алмазов на участок. Посмотрите видео и получите его бесплатно!"),
    ("ImproveTerritoryConvertorBtn", "Improve", "Улучшить"),
    ("SetTerritoryConvertorBtn", "Build", "Построить"),
    ("BuyTerritoryConvertorBtn", "Get it", "Получить"),
    ("speedUpForest", "Clear now", "Расчистить сейчас"),
    ("confirmBuyCooldownForest", "The forest is being cleared. Finish the work now?",
     "Лес расчищают. Закончить работу прямо сейчас?"),
    ("speedUpBuild", "Finish now", "Достроить сейчас"),
    ("confirmBuyCooldownBuild", "Building is under way. Finish it now?",
     "Идёт стройка. Закончить её прямо сейчас?"),
    # fair and collectors
    ("fair", "Fair", "Ярмарка"),
    ("improveSheepFair", "A bigger fair lets you merge sheep of higher breeds.",
     "Чем больше ярмарка, тем более высокие породы овец можно скрещивать."),
    ("improveChickenFair", "A bigger fair lets you merge hens of higher breeds.",
     "Чем больше ярмарка, тем более высокие породы кур можно скрещивать."),
    ("improveCowFair", "A bigger fair lets you merge cows of higher breeds.",
     "Чем больше ярмарка, тем более высокие породы коров можно скрещивать."),
    ("maxFairLevel", "The fair is at its highest level.", "Ярмарка достигла наивысшего уровня."),
    ("woolCollector", "Shearers' house", "Домик стригалей"),
    ("eggCollector", "Egg catchers' house", "Домик сборщиков яиц"),
    ("milkCollector", "Milkmaids' house", "Домик доярок"),
    ("speed", "Speed", "Скорость"),
    ("duration", "Shift", "Смена"),
    ("unitSheep", "sheep", "овец"),
    ("unitChicken", "eggs", "яиц"),
    ("unitCow", "cows", "коров"),
    # hints
    ("needImproveFair", "Improve the fair to merge animals of this breed.",
     "Улучшите ярмарку, чтобы скрещивать животных этой породы."),
    ("mergingMessageBreedMax", "This is the finest breed: it cannot be merged any further.",
     "Это лучшая порода: дальше скрещивать некуда."),
    ("mergingMessageBreed", "Only animals of the same breed can be merged.",
     "Скрещивать можно только животных одной породы."),
    ("sheepCaveMessage", "The cave is resting. The next diamond sheep comes when the timer runs out.",
     "Пещера отдыхает. Следующая алмазная овца появится, когда закончится таймер."),
    ("chickenCaveMessage", "The cave is resting. The next diamond hen comes when the timer runs out.",
     "Пещера отдыхает. Следующая алмазная курица появится, когда закончится таймер."),
    ("cowCaveMessage", "The cave is resting. The next diamond cow comes when the timer runs out.",
     "Пещера отдыхает. Следующая алмазная корова появится, когда закончится таймер."),
    ("rememberSellWool", "Don't forget to sell the wool from the repository!",
     "Не забудьте продать шерсть со склада!"),
    ("remainderBalance", "Watch the balance: every animal needs grass and water. Build pastures and "
     "ponds, or improve them, when the bar turns red.", "Следите за балансом: каждому животному нужны "
     "трава и вода. Когда полоска краснеет, стройте и улучшайте пастбища и пруды."),
    ("taskHelp_2", "Drag an animal onto another of the same breed, or put both into the fair, to merge them.",
     "Перетащите животное на другое той же породы или поставьте обоих на ярмарку, чтобы скрестить их."),
    ("taskHelp_4", "Buy animals or merge them to get new ones.",
     "Покупайте или скрещивайте животных, чтобы получить новых."),
    ("taskHelp_5", "No forest plot is ready to buy yet: wait for the clearing to finish or reach the next "
     "chapter.", "Пока нет участка леса для покупки: дождитесь конца расчистки или следующей главы."),
    ("taskHelp_5_1", "First buy a forest plot and wait until it is cleared, then give the land its use.",
     "Сначала купите участок леса и дождитесь расчистки, а потом решите, что на нём будет."),
    ("taskHelp_6", "Collect produce and sell it to save up coins.",
     "Собирайте продукцию и продавайте её, чтобы накопить монеты."),
    ("taskHelpSheep_11", "Tap a sheep with a full fleece to shear it.",
     "Нажмите на овцу с густой шерстью, чтобы остричь её."),
    ("taskHelpChicken_11", "Tap the eggs lying on the field to pick them up.",
     "Нажимайте на яйца на поле, чтобы собрать их."),
    ("taskHelpCow_11", "Tap a cow with full udders to milk it.",
     "Нажмите на корову с полным выменем, чтобы подоить её."),
    ("taskHelpSheep_14", "Merge and buy until every breed from the lamb to the royal sheep lives on the farm.",
     "Скрещивайте и покупайте, пока на ферме не будут жить все породы от ягнёнка до королевской овцы."),
    ("taskHelpChicken_14", "Merge and buy until every breed from the chick to the royal hen lives on the farm.",
     "Скрещивайте и покупайте, пока на ферме не будут жить все породы от цыплёнка до королевской курицы."),
    ("taskHelpCow_14", "Merge and buy until every breed from the calf to the royal cow lives on the farm.",
     "Скрещивайте и покупайте, пока на ферме не будут жить все породы от телёнка до королевской коровы."),
    ("taskHelp_15", "Spend diamonds on repositories, boosts or finishing work early.",
     "Тратьте алмазы на склады, ускорители или быстрое завершение работ."),
    ("taskHelp_26", "Let the milkmaids fill the repositories with milk.",
     "Пусть доярки наполнят склады молоком."),
    # notifications
    ("notificationTitleNewbie0", "Your farm misses you!", "Ферма скучает!"),
    ("notificationContentNewbie0", "The animals are waiting: come back and collect the harvest.",
     "Животные ждут: возвращайтесь и соберите урожай."),
    ("notificationTitleNewbie1", "A new day on the farm", "Новый день на ферме"),
    ("notificationContentNewbie1", "Your daily award is ready. Come and take it!",
     "Ежедневная награда готова. Заходите за ней!"),
    ("notificationTitleNewbie2", "Day two of your award", "Второй день награды"),
    ("notificationContentNewbie2", "Diamond animals are waiting in today's award.",
     "В сегодняшней награде вас ждут алмазные животные."),
    ("notificationTitleNewbie3", "The shearers are ready", "Стригали готовы"),
    ("notificationContentNewbie3", "Today's award is an hour of free collectors.",
     "Сегодня в награду — час бесплатной работы сборщиков."),
    ("notificationTitleNewbie4", "Diamonds for you", "Алмазы для вас"),
    ("notificationContentNewbie4", "Ten diamonds are waiting in today's award.",
     "В сегодняшней награде вас ждут десять алмазов."),
    ("notificationTitleNewbie5", "New animals arrived", "Прибыли новые животные"),
    ("notificationContentNewbie5", "Five animals of a fine breed are waiting for you today.",
     "Сегодня вас ждут пять животных хорошей породы."),
    ("notificationTitleNewbie6", "Coins for the farm", "Монеты для фермы"),
    ("notificationContentNewbie6", "Pick up today's coins and keep the farm growing.",
     "Заберите сегодняшние монеты, и пусть ферма растёт."),
    ("notificationTitleNewbie7", "The grand award", "Главная награда"),
    ("notificationContentNewbie7", "Ten diamond animals are waiting for you today!",
     "Сегодня вас ждут десять алмазных животных!"),
    ("notificationTitleUniversal", "The farm is waiting", "Ферма ждёт"),
    ("notificationContentUniversal", "Your animals have produced a lot while you were away. Come and "
     "collect!", "Пока вас не было, животные много всего произвели. Заходите собрать!"),
    ("notificationTitleCollectorSheep", "The shearers are done", "Стригали закончили"),
    ("notificationContentCollectorSheep", "The shearers' shift is over. Hire them again to keep the wool "
     "coming.", "Смена стригалей закончилась. Наймите их снова, чтобы шерсть не кончалась."),
    ("notificationTitleCollectorChicken", "The egg catchers are done", "Сборщики яиц закончили"),
    ("notificationContentCollectorChicken", "The egg catchers' shift is over. Hire them again so no egg "
     "is lost.", "Смена сборщиков яиц закончилась. Наймите их снова, чтобы ни одно яйцо не пропало."),
    ("notificationTitleCollectorCow", "The milkmaids are done", "Доярки закончили"),
    ("notificationContentCollectorCow", "The milkmaids' shift is over. Hire them again to keep the milk "
     "flowing.", "Смена доярок закончилась. Наймите их снова, чтобы молоко не кончалось."),
    # shop
    ("maxSheepCount", "The farm is full: 50 sheep at most. Merge some to make room.",
     "Ферма заполнена: не больше 50 овец. Скрестите кого-нибудь, чтобы освободить место."),
    ("maxChickenCount", "The farm is full: 50 hens at most. Merge some to make room.",
     "Ферма заполнена: не больше 50 кур. Скрестите кого-нибудь, чтобы освободить место."),
    ("maxCowCount", "The farm is full: 50 cows at most. Merge some to make room.",
     "Ферма заполнена: не больше 50 коров. Скрестите кого-нибудь, чтобы освободить место."),
    ("woolPrice", "Wool price", "Цена шерсти"),
    ("eggPrice", "Egg price", "Цена яйца"),
    ("milkPrice", "Milk price", "Цена молока"),
    ("forNextAd", "Next in", "Следующий через"),
    ("countWool", "Wool stored", "Шерсти на складе"),
    ("countEggs", "Eggs stored", "Яиц на складе"),
    ("countMilk", "Milk stored", "Молока на складе"),
    ("sellWool", "Sell wool", "Продать шерсть"),
    ("sellEggs", "Sell eggs", "Продать яйца"),
    ("sellMilk", "Sell milk", "Продать молоко"),
    ("boosterName", "Feed boost", "Ускоритель корма"),
    ("pickUp", "Take", "Забрать"),
    ("activated", "Active", "Действует"),
    # the error screen
    ("error_screen_title", "No connection", "Нет соединения"),
    ("error_screen_text", "The game's server did not answer, so the farm could not be loaded. Check the "
     "connection and press Retry.",
     "Сервер игры не ответил, и ферму не удалось загрузить. Проверьте подключение и нажмите «Повторить»."),
    ("error_screen_quit", "Quit", "Выйти"),
    ("error_screen_retry", "Retry", "Повторить"),
    ("error_screen_bad_title", "Server problem", "Ошибка сервера"),
    ("error_screen_bad_text", "The server answered, but the farm could not be read from its answer. Press "
     "Retry; if it happens again, try a little later.",
     "Сервер ответил, но прочитать ферму из ответа не удалось. Нажмите «Повторить»; если ошибка повторится, "
     "попробуйте чуть позже."),
    ("notice_settings_title", "Settings repaired", "Настройки восстановлены"),
    ("notice_settings_text", "The settings file on this computer was damaged. It was set aside and your farm was "
     "kept; sound and other settings are back to their defaults.",
     "Файл настроек на этом компьютере был повреждён. Он отложен в сторону, ферма сохранена; звук и другие "
     "настройки вернулись к исходным."),
    ("notice_save_restored_title", "Farm restored", "Ферма восстановлена"),
    ("notice_save_restored_text", "The game's save on this computer was damaged. It was set aside and your farm "
     "was restored from the last good copy.",
     "Сохранение игры на этом компьютере было повреждено. Оно отложено в сторону, а ферма восстановлена из "
     "последней исправной копии."),
    ("notice_save_reset_title", "Save set aside", "Сохранение отложено"),
    ("notice_save_reset_text", "The game's save on this computer was damaged and no good copy of it was found. It "
     "was set aside, not deleted, and the game has started afresh.",
     "Сохранение игры на этом компьютере было повреждено, а исправной копии не нашлось. Оно отложено в сторону, "
     "а не удалено, и игра началась заново."),
    ("error_screen_local_title", "Save not opened", "Сохранение не открылось"),
    ("error_screen_local_text", "The game keeps your farm in a file on this computer, and that file could not be "
     "opened. Press Retry to try again.",
     "Игра хранит ферму в файле на этом компьютере, и открыть его не удалось. Нажмите «Повторить», чтобы "
     "попробовать снова."),
]

# Texts of our own for the windows and the HUD (keys not quoted by the rules; listed in data/README.md).
OWN_TEXTS = [
    ("ok", "OK", "ОК"),
    ("yes", "Yes", "Да"),
    ("no", "No", "Нет"),
    ("close", "Close", "Закрыть"),
    ("back", "Back", "Назад"),
    ("take", "Take", "Забрать"),
    ("level", "Level", "Уровень"),
    ("free", "Free", "Бесплатно"),
    ("watchAd", "Watch a video", "Смотреть видео"),
    ("sell", "Sell", "Продать"),
    ("buy", "Buy", "Купить"),
    ("locked", "Locked", "Закрыто"),
    ("shopTitle", "Shop", "Магазин"),
    ("shopTabDiamond", "Diamonds", "Алмазы"),
    ("shopTabMoney", "Coins", "Монеты"),
    ("shopTabAnimal", "Animals", "Животные"),
    ("shopTabBoost", "Boosts", "Ускорители"),
    ("freeDiamond", "Free diamond", "Бесплатный алмаз"),
    ("freeSoft", "Free coins", "Бесплатные монеты"),
    ("starterpack", "Starter pack", "Стартовый набор"),
    ("bestOffer", "Best offer", "Лучшее предложение"),
    ("exchangeTitle", "Diamonds for coins", "Алмазы на монеты"),
    ("collectorTitle", "Collectors", "Сборщики"),
    ("collectorMore", "More time", "Продлить"),
    ("collectorImprove", "Upgrade", "Улучшить"),
    ("maxCollectorLevel", "The house is at its highest level.", "Домик достиг наивысшего уровня."),
    ("convertorTitle", "Not enough", "Не хватает"),
    ("convertorInfo", "Exchange diamonds for coins, or buy diamonds in the shop.",
     "Обменяйте алмазы на монеты или купите алмазы в магазине."),
    ("expelTitle", "Send away", "Отпустить"),
    ("expelConfirm", "Send away", "Отпустить"),
    ("multiplyTitle", "Big sale", "Большая распродажа"),
    ("multiplyText", "Watch a video and sell for three times the price!",
     "Посмотрите видео и продайте втрое дороже!"),
    ("multiplyAd", "Sell x3", "Продать x3"),
    # the field's windows
    ("buyTerritoryInfo", "Clear this forest and the land is yours to build on.",
     "Расчистите этот лес, и земля станет вашей."),
    ("setTerritoryInfo", "Decide what this land becomes.", "Решите, что будет на этой земле."),
    ("changeTerritoryInfo", "The change is done at once; the new use starts at level 1.",
     "Переделка сразу готова; новое начнётся с уровня 1."),
    ("expelKeep", "Keep", "Оставить"),
    ("skipFiveMinutes", "5 minutes off", "Минус 5 минут"),
    ("messageTitle", "Message", "Сообщение"),
    ("settingsTitle", "Settings", "Настройки"),
    ("music", "Music", "Музыка"),
    ("sound", "Sound", "Звук"),
    ("privacyPolicy", "Privacy policy", "Политика конфиденциальности"),
    ("resetProgress", "Start over", "Начать заново"),
    ("closeGameTitle", "Leaving already?", "Уже уходите?"),
    ("closeGameText", "The animals will keep working while you are away.",
     "Животные продолжат работать, пока вас нет."),
    ("closeGameQuit", "Quit", "Выйти"),
    ("closeGameStay", "Stay", "Остаться"),
    ("dailyTitle", "Daily award", "Ежедневная награда"),
    ("dailyTake", "Take", "Забрать"),
    ("dailyTrack", "Come back every day for diamonds", "Заходите каждый день за алмазами"),
    ("progressTitle", "Chapters", "Главы"),
    ("progressTake", "Take the award", "Забрать награду"),
    ("chapterAward", "Chapter award", "Награда за главу"),
    ("chickenFarmAward", "The chicken farm is open!", "Птичий двор открыт!"),
    ("donateTitle", "Thank you!", "Спасибо!"),
    ("donateText", "Your diamonds have arrived.", "Ваши алмазы прибыли."),
    ("donateTake", "Take", "Забрать"),
    ("taskTake", "Take", "Забрать"),
    ("taskNextChapter", "Next chapter", "Следующая глава"),
    ("taskFarmDone", "Every chapter of this farm is done!", "Все главы этой фермы пройдены!"),
    ("taskList", "Tasks", "Задания"),
    ("chapterProgress", "Chapter progress", "Прогресс главы"),
    ("profileTitle", "My farms", "Мои фермы"),
    ("farmSheep", "Sheep farm", "Овечья ферма"),
    ("farmChicken", "Chicken farm", "Птичий двор"),
    ("farmCow", "Cow farm", "Коровья ферма"),
    ("chickenLocked", "Opens after chapter 10 of the sheep farm", "Откроется после 10-й главы овечьей фермы"),
    ("buyCowFarm", "Buy the cow farm", "Купить коровью ферму"),
    ("map", "Map", "Карта"),
    ("grassShort", "Not enough grass!", "Не хватает травы!"),
    ("waterShort", "Not enough water!", "Не хватает воды!"),
    ("caveReady", "A diamond animal is waiting in the cave!", "В пещере ждёт алмазное животное!"),
    ("tutorialSkip", "Skip the tutorial", "Пропустить обучение"),
    ("tutorialTapToGo", "Tap to continue", "Нажмите, чтобы продолжить"),
    ("tutorialSheep10", "Welcome to the farm! Let's start with the first sheep: tap the button to buy it.",
     "Добро пожаловать на ферму! Начнём с первой овцы: нажмите на кнопку, чтобы купить её."),
    ("tutorialSheep20", "Sheep need grass. Sow a pasture on the bought land.",
     "Овцам нужна трава. Засейте пастбище на купленной земле."),
    ("tutorialSheep30", "And water to drink: dig a pond next to the pasture.",
     "А ещё вода: выкопайте пруд рядом с пастбищем."),
    ("tutorialSheep40", "The wool is growing. When the sheep is fluffy, tap it to shear it.",
     "Шерсть растёт. Когда овца станет пушистой, нажмите на неё, чтобы остричь."),
    ("tutorialSheep50", "Well done! Buy one more sheep.", "Отлично! Купите ещё одну овцу."),
    ("tutorialSheep60", "Your first task is done. Take the award!",
     "Первое задание выполнено. Заберите награду!"),
    ("tutorialSheep70", "Put both sheep into the fair: two of a breed make one of a better breed.",
     "Поставьте обеих овец на ярмарку: две овцы одной породы дают одну овцу породой лучше."),
    ("tutorialSheep75", "Look at your new sheep! Better breeds give more valuable wool.",
     "Посмотрите на новую овцу! Чем лучше порода, тем дороже шерсть."),
    ("tutorialSheep80", "Wool needs a place to wait for the sale. Build a repository.",
     "Шерсти нужно место, где она дождётся продажи. Постройте склад."),
    ("tutorialSheep90", "Hire the shearers: they will shear the sheep and fill the repository for you.",
     "Наймите стригалей: они сами острижут овец и наполнят склад."),
    ("tutorialChicken", "Welcome to the chicken farm! Hens lay eggs on the grass and by the water. Sell "
     "the crate in the repository and buy your first hens.", "Добро пожаловать на птичий двор! Куры "
     "несут яйца на траве и у воды. Продайте ящик со склада и купите первых кур."),
    ("tutorialCow", "Welcome to the cow farm! Cows give milk worth a lot of coins. Sell the milk in the "
     "repository and buy your first cows.", "Добро пожаловать на коровью ферму! Коровье молоко стоит "
     "дорого. Продайте молоко со склада и купите первых коров."),
    ("tutorialCollector", "The shearers have gone home. Tap the collector button to hire them again for "
     "free.", "Стригали ушли домой. Нажмите на кнопку сборщиков, чтобы бесплатно нанять их снова."),
    ("tutorialBalance", "Your animals are hungry or thirsty! Build or improve pastures and ponds, or they "
     "will produce much less.", "Животные голодны или хотят пить! Стройте и улучшайте пастбища и "
     "пруды, иначе они будут давать гораздо меньше."),
    ("tutorialCave1", "The cave has opened! From time to time it gives a diamond animal.",
     "Пещера открылась! Время от времени в ней появляется алмазное животное."),
    ("tutorialCave2", "A diamond animal gives diamonds instead of wool. Tap it when it is ready.",
     "Алмазное животное даёт алмазы вместо шерсти. Нажмите на него, когда оно будет готово."),
    ("tutorialCave3", "A diamond animal gives three diamonds and then goes back to the cave.",
     "Алмазное животное дарит три алмаза и возвращается в пещеру."),
    ("tutorialBoost1", "Feed boosts make every harvest worth more while the collectors work.",
     "Ускорители корма делают каждый сбор дороже, пока работают сборщики."),
    ("tutorialBoost2", "Pick a boost: the higher the multiplier, the more coins.",
     "Выберите ускоритель: чем больше множитель, тем больше монет."),
]


# Texts of the heads-up display and the shop.
HUD_TEXTS = [
    ("storeUnavailable", "The store is not available right now. Nothing was charged.",
     "Магазин сейчас недоступен. Деньги не списаны."),
    ("productUnavailable", "This pack cannot be bought right now. Nothing was charged.",
     "Этот набор сейчас нельзя купить. Деньги не списаны."),
    ("purchaseInProgress", "The previous purchase is still being completed.",
     "Предыдущая покупка ещё не завершена."),
    ("collectorFree", "Hire the collectors", "Нанять сборщиков"),
]


def task_texts():
    rows = []
    for farm, (en, ru, col_en, col_ru_gen, col_ru_acc) in FARMS.items():
        rows += [
            ("task_%s_buy_animal" % farm, "Buy breed $2 %s ($1)" % en, "Купите %s породы $2 ($1)" % ru),
            ("task_%s_merge_animal" % farm, "Merge %s into breed $2 ($1)" % en,
             "Скрестите %s до породы $2 ($1)" % ru),
            ("task_%s_get_animal" % farm, "Get breed $2 %s on the farm ($1)" % en,
             "Получите %s породы $2 ($1)" % ru),
            ("task_%s_take_collector" % farm, "Hire the %s for $1 minutes" % col_en,
             "Наймите %s на $1 мин." % col_ru_acc),
            ("task_%s_improve_collector" % farm, "Upgrade the %s' house to level $2" % col_en,
             "Улучшите домик %s до уровня $2" % col_ru_gen),
            ("task_%s_animal_on_farm" % farm, "Keep %s of all 12 breeds on the farm" % en,
             "Соберите на ферме %s всех 12 пород" % ru),
        ]
    rows += [
        ("task_sheep_hand_collect", "Shear sheep by hand ($1)", "Остригите овец вручную ($1)"),
        ("task_chicken_hand_collect", "Pick up eggs by hand ($1)", "Соберите яйца вручную ($1)"),
        ("task_cow_hand_collect", "Milk cows by hand ($1)", "Подоите коров вручную ($1)"),
        ("task_sheep_sell_resource", "Sell wool from the repository ($1)", "Продайте шерсть со склада ($1)"),
        ("task_chicken_sell_resource", "Sell eggs from the repository ($1)", "Продайте яйца со склада ($1)"),
        ("task_cow_sell_resource", "Sell milk worth $1 coins", "Продайте молоко на сумму $1"),
        ("task_collect_money", "Save up $1 coins", "Накопите монеты: $1"),
        ("task_buy_forest", "Buy a forest plot", "Купите участок леса"),
        ("task_set_grass", "Sow a pasture on bought land", "Засейте пастбище на купленной земле"),
        ("task_set_water", "Dig a pond on bought land", "Выкопайте пруд на купленной земле"),
        ("task_set_repository", "Build a repository on bought land", "Постройте склад на купленной земле"),
        ("task_improve_fair", "Raise the fair to level $2", "Улучшите ярмарку до уровня $2"),
        ("task_improve_all_territory", "Improve plots to level $2 ($1)", "Улучшите участки до уровня $2 ($1)"),
        ("task_take_diamond_animal", "Get a diamond animal from the cave", "Получите алмазное животное в пещере"),
        ("task_collect_diamonds", "Collect diamonds from diamond animals ($1)",
         "Соберите алмазы с алмазных животных ($1)"),
        ("task_spend_diamonds", "Spend $1 diamonds", "Потратьте алмазы: $1"),
        ("task_take_feed_boost", "Take a feed boost", "Возьмите ускоритель корма"),
        ("task_exchange_diamonds", "Exchange diamonds for $1 coins", "Обменяйте алмазы на монеты: $1"),
        ("task_save_milk", "Store milk worth $1 coins", "Запасите на складах молоко на сумму $1"),
    ]
    return rows


def breed_texts():
    rows = []
    for farm, names in BREEDS.items():
        for b, (en, ru) in enumerate(names):
            rows.append(("%sBreed%d" % (farm, b), en, ru))
    return rows


def tables():
    rows = TEXTS + OWN_TEXTS + HUD_TEXTS + task_texts() + breed_texts()
    keys = [r[0] for r in rows]
    dupes = {k for k in keys if keys.count(k) > 1}
    if dupes:
        raise SystemExit("duplicate locale keys: %s" % sorted(dupes))
    return {"en": {k: en for (k, en, _) in rows}, "ru": {k: ru for (k, _, ru) in rows}}


def render(table):
    return json.dumps(table, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    status = 0
    for lang, table in tables().items():
        path = os.path.join(ROOT, "data", "Locales", lang + ".json")
        text = render(table)
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print("%s is out of date; run tools/defsgen/locales.py" % path, file=sys.stderr)
                    status = 1
            continue
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)
    return status


if __name__ == "__main__":
    sys.exit(main())
