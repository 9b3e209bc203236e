// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the starter catalog shipped as resources/supermarket.pvm, through the
// catalog's own writer so the file is exactly in the program's format.
//
//   cmake --build build --target provisio_core
//   g++ -std=c++20 -Isrc tools/make_supermarket.cpp build/libprovisio_core.a -o /tmp/make_supermarket
//   /tmp/make_supermarket resources/supermarket.pvm
//
// Quantities are per person (group 1000, scaled by each member's factor) per year
// unless the row says otherwise, after common home-storage guidance for one adult
// and one year: about 400 lb of grains, 60 lb of legumes, 16 lb of dry milk,
// 60 lb of sugars, 10 qt of oil and 8 lb of salt, plus two weeks of water.
// Costs are typical US retail prices in cents; shelf lives are months of
// unopened storage in a cool, dry place (0 = keeps indefinitely).

#include <cstdio>
#include <memory>

#include "document/CatalogFile.h"
#include "model/Market.h"

using namespace provisio;

namespace {

// These two codes are copied unchanged into each foodstuff's m_time. In the table, YEAR marks the
// yearly amounts the header describes. GOAL marks rows such as the drinking water, whose row
// comment sets the amount whatever the goal period is. The codes must match what the catalog's
// reader expects, so renumbering them changes what every saved row means.
constexpr int YEAR = 2, GOAL = 3;
// The priorities are distinct powers of two, so a set of them can be ORed into one mask;
// make_example combines two of them that way. Each row here carries exactly one.
constexpr int SURVIVAL = 1, STANDARD = 2, LUXURY = 4;
// Group codes are stored unchanged in each foodstuff's m_group. PERSON is the scaled per-person
// case that the header explains. The rest are named for the part of the household or pantry a row
// is counted against; for example, the water barrel uses PANTRY and the flashlight uses EACH.
constexpr int PERSON = 1000, OVER21 = 1001, OVER12 = 1002, FEMALE12 = 1003, UNDER12 = 1004, UNDER3 = 1005,
              INFANT = 1006, PANTRY = 1007, EACH = 1008;

// One aisle of the catalog; its id is the number that FoodRow::aisle names and that main looks up
// with FindAisle before placing a foodstuff in it.
struct AisleRow {
    int id;
    const char* name;
};

// One foodstuff of the catalog, written field by field onto a Foodstuff in main; the field order
// here is the order every initializer in kFoods follows, so inserting a field shifts every row.
struct FoodRow {
    // The foodstuff number that plans refer to, for example 101 for Hard Red Wheat, which
    // make_example buys by that number; the rows number them by aisle, aisle 11 giving 1101 to
    // 1111.
    int id;
    // Must be the id of a row in kAisles; an unknown id makes main stop with "bad row" before
    // anything is written.
    int aisle;
    const char* name;
    // The unit that qty and cents are counted in, for example "lb" or "can".
    const char* unit;
    // Either YEAR or GOAL; it is stored into m_time.
    int time;
    // Amount of the unit for one member of the row's group; for example, 150 lb of wheat for each
    // PERSON member.
    unsigned qty;
    // Price of one unit in cents, so 55 for the wheat is $0.55 a pound; stored into m_cost.
    unsigned cents;
    // Shelf life in months, stored into m_shelfLife; make_example adds this many months to a
    // purchase date to get its expiry and gives rows with 0 no expiry.
    int months;
    // Vendor name as shown; rows share plain names such as "Costco", so each distinct spelling is
    // a separate vendor.
    const char* vendor;
    // Exactly one of SURVIVAL, STANDARD or LUXURY.
    int priority;
    // One of the group codes above, stored into m_group.
    int group;
};

// The fifteen aisles are added in this order before any foodstuff, because each food row is placed
// by finding its aisle's id among these.
const AisleRow kAisles[] = {
    {1, "Grains and Cereals"},
    {2, "Flours, Mixes and Pasta"},
    {3, "Legumes"},
    {4, "Fats and Oils"},
    {5, "Dairy and Eggs"},
    {6, "Sugars and Sweeteners"},
    {7, "Salt, Leavening and Spices"},
    {8, "Water and Drinks"},
    {9, "Canned Fruit"},
    {10, "Canned Vegetables"},
    {11, "Canned Meat and Fish"},
    {12, "Soups and Ready Meals"},
    {13, "Infant Needs"},
    {14, "Kitchen and Equipment"},
    {15, "Hygiene and First Aid"},
};

// The rows are added in table order, each into the aisle named by its second field; the comment
// above a block names the aisle and the reasoning behind its amounts.
const FoodRow kFoods[] = {
    // Grains: wheat, rice and oats keep for decades sealed in cans or buckets.
    {101, 1, "Hard Red Wheat", "lb", YEAR, 150, 55, 360, "Home Storage Center", SURVIVAL, PERSON},
    {102, 1, "Hard White Wheat", "lb", YEAR, 50, 60, 360, "Home Storage Center", SURVIVAL, PERSON},
    {103, 1, "White Rice", "lb", YEAR, 80, 75, 360, "Costco", SURVIVAL, PERSON},
    {104, 1, "Brown Rice", "lb", YEAR, 10, 120, 12, "Costco", STANDARD, PERSON},
    {105, 1, "Rolled Oats", "lb", YEAR, 30, 95, 360, "Home Storage Center", SURVIVAL, PERSON},
    {106, 1, "Pearled Barley", "lb", YEAR, 10, 130, 96, "Walmart", STANDARD, PERSON},
    {107, 1, "Popcorn", "lb", YEAR, 5, 150, 96, "Walmart", LUXURY, PERSON},
    {108, 1, "Quinoa", "lb", YEAR, 5, 350, 96, "Costco", LUXURY, PERSON},
    {109, 1, "Cream of Wheat", "box", YEAR, 6, 450, 24, "Walmart", STANDARD, PERSON},
    {110, 1, "Whole Dry Corn", "lb", YEAR, 10, 80, 300, "Amazon", STANDARD, PERSON},
    {111, 1, "Breakfast Cereal", "box", YEAR, 12, 399, 12, "Kroger", LUXURY, PERSON},
    // Flours and pasta.
    {201, 2, "All-Purpose Flour", "lb", YEAR, 25, 60, 12, "Costco", STANDARD, PERSON},
    {202, 2, "Whole Wheat Flour", "lb", YEAR, 5, 90, 6, "Walmart", STANDARD, PERSON},
    {203, 2, "Cornmeal", "lb", YEAR, 20, 85, 12, "Walmart", STANDARD, PERSON},
    {204, 2, "Spaghetti", "lb", YEAR, 20, 130, 24, "Costco", STANDARD, PERSON},
    {205, 2, "Elbow Macaroni", "lb", YEAR, 10, 130, 24, "Costco", STANDARD, PERSON},
    {206, 2, "Egg Noodles", "lb", YEAR, 5, 210, 24, "Kroger", STANDARD, PERSON},
    {207, 2, "Pancake Mix", "lb", YEAR, 10, 160, 12, "Costco", STANDARD, PERSON},
    {208, 2, "Biscuit Baking Mix", "lb", YEAR, 8, 190, 12, "Walmart", STANDARD, PERSON},
    {209, 2, "Saltine Crackers", "lb", YEAR, 12, 299, 9, "Walmart", STANDARD, PERSON},
    {210, 2, "Bread Flour", "lb", YEAR, 10, 90, 12, "Costco", STANDARD, PERSON},
    {211, 2, "Cornbread Mix", "box", YEAR, 6, 99, 12, "Walmart", LUXURY, PERSON},
    // Legumes: about 60 lb of dry beans, lentils and peas.
    {301, 3, "Pinto Beans", "lb", YEAR, 15, 130, 360, "Home Storage Center", SURVIVAL, PERSON},
    {302, 3, "Black Beans", "lb", YEAR, 10, 150, 360, "Home Storage Center", SURVIVAL, PERSON},
    {303, 3, "Red Kidney Beans", "lb", YEAR, 5, 160, 360, "Walmart", SURVIVAL, PERSON},
    {304, 3, "Navy Beans", "lb", YEAR, 5, 160, 360, "Walmart", SURVIVAL, PERSON},
    {305, 3, "Great Northern Beans", "lb", YEAR, 5, 170, 360, "Walmart", STANDARD, PERSON},
    {306, 3, "Lentils", "lb", YEAR, 8, 150, 360, "Costco", SURVIVAL, PERSON},
    {307, 3, "Split Peas", "lb", YEAR, 5, 140, 360, "Walmart", SURVIVAL, PERSON},
    {308, 3, "Garbanzo Beans", "lb", YEAR, 4, 180, 360, "Walmart", STANDARD, PERSON},
    {309, 3, "Lima Beans", "lb", YEAR, 3, 190, 360, "Walmart", STANDARD, PERSON},
    {310, 3, "Dry Soup Mix", "lb", YEAR, 5, 320, 96, "Amazon", STANDARD, PERSON},
    {311, 3, "Refried Beans", "can", YEAR, 12, 129, 24, "Walmart", STANDARD, PERSON},
    {312, 3, "Pork and Beans", "can", YEAR, 12, 119, 24, "Walmart", STANDARD, PERSON},
    // Fats and oils turn rancid: rotate them.
    {401, 4, "Vegetable Oil", "qt", YEAR, 10, 250, 24, "Costco", SURVIVAL, PERSON},
    {402, 4, "Olive Oil", "qt", YEAR, 2, 1100, 24, "Costco", LUXURY, PERSON},
    {403, 4, "Shortening", "lb", YEAR, 4, 260, 36, "Walmart", STANDARD, PERSON},
    {404, 4, "Peanut Butter", "lb", YEAR, 4, 250, 24, "Costco", SURVIVAL, PERSON},
    {405, 4, "Mayonnaise", "qt", YEAR, 2, 550, 12, "Walmart", STANDARD, PERSON},
    {406, 4, "Salad Dressing", "qt", YEAR, 1, 450, 12, "Walmart", LUXURY, PERSON},
    {407, 4, "Powdered Butter", "lb", YEAR, 2, 1500, 120, "Amazon", STANDARD, PERSON},
    {408, 4, "Coconut Oil", "qt", YEAR, 1, 900, 24, "Costco", LUXURY, PERSON},
    // Dairy: 16 lb of nonfat dry milk per adult.
    {501, 5, "Nonfat Dry Milk", "lb", YEAR, 16, 600, 240, "Home Storage Center", SURVIVAL, PERSON},
    {502, 5, "Evaporated Milk", "can", YEAR, 12, 150, 18, "Walmart", STANDARD, PERSON},
    {503, 5, "Sweetened Condensed Milk", "can", YEAR, 4, 250, 18, "Walmart", LUXURY, PERSON},
    {504, 5, "Powdered Eggs", "lb", YEAR, 2, 2000, 120, "Amazon", STANDARD, PERSON},
    {505, 5, "Cheese Powder", "lb", YEAR, 1, 1400, 120, "Amazon", LUXURY, PERSON},
    {506, 5, "Shelf-Stable UHT Milk", "qt", YEAR, 12, 199, 9, "Costco", STANDARD, PERSON},
    {507, 5, "Grated Parmesan Cheese", "lb", YEAR, 1, 899, 12, "Walmart", LUXURY, PERSON},
    {508, 5, "Instant Pudding Mix", "box", YEAR, 6, 149, 24, "Walmart", LUXURY, PERSON},
    // Sugars: about 60 lb; sugar, honey and salt keep indefinitely when dry.
    {601, 6, "Granulated Sugar", "lb", YEAR, 40, 90, 0, "Costco", SURVIVAL, PERSON},
    {602, 6, "Brown Sugar", "lb", YEAR, 3, 150, 0, "Walmart", STANDARD, PERSON},
    {603, 6, "Powdered Sugar", "lb", YEAR, 3, 160, 0, "Walmart", STANDARD, PERSON},
    {604, 6, "Honey", "lb", YEAR, 3, 600, 0, "Costco", SURVIVAL, PERSON},
    {605, 6, "Molasses", "lb", YEAR, 1, 500, 24, "Walmart", STANDARD, PERSON},
    {606, 6, "Corn Syrup", "qt", YEAR, 1, 450, 36, "Walmart", STANDARD, PERSON},
    {607, 6, "Maple Syrup", "qt", YEAR, 1, 1500, 24, "Costco", LUXURY, PERSON},
    {608, 6, "Jam and Jelly", "lb", YEAR, 6, 350, 24, "Walmart", LUXURY, PERSON},
    {609, 6, "Powdered Drink Mix", "lb", YEAR, 6, 400, 24, "Walmart", LUXURY, PERSON},
    {610, 6, "Hard Candy", "lb", YEAR, 2, 500, 24, "Walmart", LUXURY, PERSON},
    {611, 6, "Chocolate Chips", "lb", YEAR, 2, 600, 18, "Costco", LUXURY, PERSON},
    // Salt, leavening and spices.
    {701, 7, "Iodized Salt", "lb", YEAR, 8, 80, 0, "Walmart", SURVIVAL, PERSON},
    {702, 7, "Baking Soda", "lb", YEAR, 1, 120, 0, "Walmart", STANDARD, PERSON},
    {703, 7, "Baking Powder", "lb", YEAR, 1, 450, 18, "Walmart", STANDARD, PERSON},
    {704, 7, "Active Dry Yeast", "lb", YEAR, 1, 600, 24, "Costco", STANDARD, PERSON},
    {705, 7, "White Vinegar", "gal", YEAR, 1, 350, 0, "Walmart", STANDARD, PERSON},
    {706, 7, "Black Pepper", "oz", YEAR, 4, 75, 36, "Costco", STANDARD, PERSON},
    {707, 7, "Chicken Bouillon", "oz", YEAR, 16, 40, 24, "Walmart", STANDARD, PERSON},
    {708, 7, "Beef Bouillon", "oz", YEAR, 8, 40, 24, "Walmart", STANDARD, PERSON},
    {709, 7, "Garlic Powder", "oz", YEAR, 4, 90, 36, "Costco", LUXURY, PERSON},
    {710, 7, "Dried Onion Flakes", "oz", YEAR, 6, 70, 36, "Costco", STANDARD, PERSON},
    {711, 7, "Ground Cinnamon", "oz", YEAR, 4, 80, 36, "Costco", LUXURY, PERSON},
    {712, 7, "Chili Powder", "oz", YEAR, 4, 75, 36, "Walmart", LUXURY, PERSON},
    {713, 7, "Italian Seasoning", "oz", YEAR, 3, 120, 36, "Walmart", LUXURY, PERSON},
    {714, 7, "Pure Vanilla Extract", "oz", YEAR, 4, 250, 0, "Costco", LUXURY, PERSON},
    // Water: a gallon a day for two weeks for everyone, whatever the goal period.
    {801, 8, "Drinking Water", "gal", GOAL, 14, 100, 24, "Walmart", SURVIVAL, EACH},
    {802, 8, "Water Storage Barrel, 55 gal", "each", GOAL, 1, 8500, 0, "Walmart", SURVIVAL, PANTRY},
    {803, 8, "Water Purification Tablets", "bottle", GOAL, 2, 1000, 48, "Amazon", SURVIVAL, PANTRY},
    {804, 8, "Gravity Water Filter", "each", GOAL, 1, 15000, 0, "Amazon", STANDARD, PANTRY},
    {805, 8, "Powdered Sports Drink", "lb", YEAR, 4, 700, 24, "Costco", LUXURY, PERSON},
    {806, 8, "Ground Coffee", "lb", YEAR, 12, 800, 24, "Costco", LUXURY, OVER21},
    {807, 8, "Tea Bags, 100 count", "box", YEAR, 4, 450, 24, "Walmart", LUXURY, OVER21},
    {808, 8, "Hot Cocoa Mix", "lb", YEAR, 4, 500, 24, "Costco", LUXURY, PERSON},
    {809, 8, "Shelf-Stable Apple Juice", "bottle", YEAR, 12, 300, 12, "Walmart", STANDARD, UNDER12},
    // Canned and dried fruit.
    {901, 9, "Canned Peaches", "can", YEAR, 12, 150, 24, "Walmart", STANDARD, PERSON},
    {902, 9, "Canned Pears", "can", YEAR, 12, 160, 24, "Walmart", STANDARD, PERSON},
    {903, 9, "Applesauce", "jar", YEAR, 12, 250, 18, "Costco", STANDARD, PERSON},
    {904, 9, "Canned Pineapple", "can", YEAR, 8, 140, 24, "Walmart", STANDARD, PERSON},
    {905, 9, "Fruit Cocktail", "can", YEAR, 8, 150, 24, "Walmart", STANDARD, PERSON},
    {906, 9, "Mandarin Oranges", "can", YEAR, 6, 120, 24, "Walmart", LUXURY, PERSON},
    {907, 9, "Raisins", "lb", YEAR, 5, 350, 12, "Costco", STANDARD, PERSON},
    {908, 9, "Dehydrated Apple Slices", "lb", YEAR, 2, 1200, 300, "Home Storage Center", STANDARD, PERSON},
    {909, 9, "Freeze-Dried Strawberries", "lb", YEAR, 1, 3000, 300, "Amazon", LUXURY, PERSON},
    // Canned vegetables.
    {1001, 10, "Canned Green Beans", "can", YEAR, 24, 110, 36, "Walmart", STANDARD, PERSON},
    {1002, 10, "Canned Corn", "can", YEAR, 24, 110, 36, "Walmart", STANDARD, PERSON},
    {1003, 10, "Canned Peas", "can", YEAR, 12, 110, 36, "Walmart", STANDARD, PERSON},
    {1004, 10, "Canned Carrots", "can", YEAR, 8, 120, 36, "Walmart", STANDARD, PERSON},
    {1005, 10, "Diced Tomatoes", "can", YEAR, 24, 130, 18, "Costco", SURVIVAL, PERSON},
    {1006, 10, "Tomato Sauce", "can", YEAR, 12, 90, 18, "Walmart", STANDARD, PERSON},
    {1007, 10, "Tomato Paste", "can", YEAR, 6, 100, 24, "Walmart", STANDARD, PERSON},
    {1008, 10, "Canned Potatoes", "can", YEAR, 12, 130, 36, "Walmart", STANDARD, PERSON},
    {1009, 10, "Potato Flakes", "lb", YEAR, 10, 500, 360, "Home Storage Center", SURVIVAL, PERSON},
    {1010, 10, "Canned Spinach", "can", YEAR, 6, 150, 36, "Walmart", LUXURY, PERSON},
    {1011, 10, "Canned Pumpkin", "can", YEAR, 4, 200, 36, "Walmart", LUXURY, PERSON},
    {1012, 10, "Canned Mixed Vegetables", "can", YEAR, 12, 110, 36, "Walmart", STANDARD, PERSON},
    // Canned meat and fish: the protein beside the legumes.
    {1101, 11, "Canned Tuna", "can", YEAR, 24, 150, 36, "Costco", SURVIVAL, PERSON},
    {1102, 11, "Canned Chicken", "can", YEAR, 12, 350, 36, "Costco", SURVIVAL, PERSON},
    {1103, 11, "Canned Salmon", "can", YEAR, 6, 450, 36, "Costco", STANDARD, PERSON},
    {1104, 11, "Canned Roast Beef", "can", YEAR, 6, 650, 36, "Walmart", STANDARD, PERSON},
    {1105, 11, "Luncheon Meat", "can", YEAR, 12, 400, 36, "Walmart", STANDARD, PERSON},
    {1106, 11, "Corned Beef Hash", "can", YEAR, 6, 330, 36, "Walmart", STANDARD, PERSON},
    {1107, 11, "Vienna Sausages", "can", YEAR, 12, 100, 36, "Walmart", LUXURY, PERSON},
    {1108, 11, "Canned Sardines", "can", YEAR, 6, 200, 36, "Walmart", STANDARD, PERSON},
    {1109, 11, "Beef Jerky", "lb", YEAR, 2, 2000, 12, "Costco", LUXURY, PERSON},
    {1110, 11, "Chili with Beans", "can", YEAR, 12, 250, 36, "Walmart", STANDARD, PERSON},
    {1111, 11, "Textured Vegetable Protein", "lb", YEAR, 5, 500, 120, "Amazon", STANDARD, PERSON},
    // Soups and ready meals.
    {1201, 12, "Chicken Noodle Soup", "can", YEAR, 12, 130, 24, "Walmart", STANDARD, PERSON},
    {1202, 12, "Tomato Soup", "can", YEAR, 12, 120, 24, "Walmart", STANDARD, PERSON},
    {1203, 12, "Cream of Mushroom Soup", "can", YEAR, 12, 130, 24, "Walmart", STANDARD, PERSON},
    {1204, 12, "Beef Stew", "can", YEAR, 12, 300, 36, "Walmart", STANDARD, PERSON},
    {1205, 12, "Canned Ravioli", "can", YEAR, 12, 170, 24, "Walmart", LUXURY, PERSON},
    {1206, 12, "Macaroni and Cheese Dinner", "box", YEAR, 24, 100, 24, "Costco", STANDARD, PERSON},
    {1207, 12, "Ramen Noodles", "pack", YEAR, 52, 35, 12, "Walmart", LUXURY, PERSON},
    {1208, 12, "Freeze-Dried Entree", "pouch", YEAR, 12, 900, 300, "Amazon", LUXURY, PERSON},
    {1209, 12, "Meal, Ready-to-Eat", "each", GOAL, 9, 1200, 60, "Amazon", SURVIVAL, EACH},
    {1210, 12, "Instant Rice", "lb", YEAR, 5, 300, 24, "Walmart", LUXURY, PERSON},
    // Infant needs: a year of formula and food for each baby under one.
    {1301, 13, "Powdered Infant Formula", "can", YEAR, 60, 2000, 12, "Costco", SURVIVAL, INFANT},
    {1302, 13, "Infant Rice Cereal", "box", YEAR, 12, 350, 12, "Walmart", SURVIVAL, INFANT},
    {1303, 13, "Baby Food", "jar", YEAR, 300, 110, 12, "Walmart", STANDARD, INFANT},
    {1304, 13, "Disposable Diapers", "each", YEAR, 2500, 25, 0, "Costco", SURVIVAL, UNDER3},
    {1305, 13, "Baby Wipes", "pack", YEAR, 30, 250, 24, "Costco", STANDARD, UNDER3},
    {1306, 13, "Oral Electrolyte Solution", "bottle", GOAL, 4, 700, 24, "Walgreens", SURVIVAL, INFANT},
    {1307, 13, "Baby Bottles", "each", GOAL, 4, 500, 0, "Target", STANDARD, INFANT},
    {1308, 13, "Diaper Rash Cream", "tube", YEAR, 4, 600, 36, "Walgreens", STANDARD, UNDER3},
    {1309, 13, "Infant Pain Reliever", "bottle", GOAL, 1, 900, 24, "Walgreens", SURVIVAL, INFANT},
    // Kitchen and equipment: bought once for the whole pantry.
    {1401, 14, "Manual Can Opener", "each", GOAL, 2, 1200, 0, "Walmart", SURVIVAL, PANTRY},
    {1402, 14, "Hand Grain Mill", "each", GOAL, 1, 15000, 0, "Amazon", SURVIVAL, PANTRY},
    {1403, 14, "Camp Stove", "each", GOAL, 1, 6000, 0, "Walmart", SURVIVAL, PANTRY},
    {1404, 14, "Propane Cylinder, 1 lb", "each", GOAL, 12, 500, 0, "Home Depot", SURVIVAL, PANTRY},
    {1405, 14, "Kitchen Matches", "box", GOAL, 4, 300, 0, "Walmart", SURVIVAL, PANTRY},
    {1406, 14, "Flashlight", "each", GOAL, 1, 1500, 0, "Home Depot", SURVIVAL, EACH},
    {1407, 14, "AA Batteries, 24 pack", "pack", YEAR, 2, 1800, 120, "Costco", STANDARD, PANTRY},
    {1408, 14, "Emergency Candles", "each", GOAL, 24, 100, 0, "Walmart", STANDARD, PANTRY},
    {1409, 14, "Heavy-Duty Aluminum Foil", "roll", YEAR, 2, 600, 0, "Costco", STANDARD, PANTRY},
    {1410, 14, "Zipper Freezer Bags", "box", YEAR, 4, 500, 0, "Costco", STANDARD, PANTRY},
    {1411, 14, "Paper Plates, 100 count", "pack", YEAR, 4, 800, 0, "Costco", LUXURY, PANTRY},
    {1412, 14, "Mylar Bags and Oxygen Absorbers", "pack", GOAL, 2, 2500, 12, "Amazon", STANDARD, PANTRY},
    {1413, 14, "Cast Iron Dutch Oven", "each", GOAL, 1, 5000, 0, "Walmart", LUXURY, PANTRY},
    {1414, 14, "Food-Grade Bucket with Lid", "each", GOAL, 10, 800, 0, "Home Depot", STANDARD, PANTRY},
    // Hygiene and first aid.
    {1501, 15, "Toilet Paper", "roll", YEAR, 100, 60, 0, "Costco", SURVIVAL, EACH},
    {1502, 15, "Bar Soap", "bar", YEAR, 12, 100, 0, "Costco", SURVIVAL, EACH},
    {1503, 15, "Toothpaste", "tube", YEAR, 6, 300, 24, "Costco", SURVIVAL, EACH},
    {1504, 15, "Toothbrush", "each", YEAR, 4, 200, 0, "Costco", STANDARD, EACH},
    {1505, 15, "Shampoo", "bottle", YEAR, 4, 500, 36, "Costco", STANDARD, OVER12},
    {1506, 15, "Deodorant", "stick", YEAR, 6, 350, 36, "Walmart", STANDARD, OVER12},
    {1507, 15, "Feminine Pads, 36 count", "pack", YEAR, 12, 800, 0, "Walmart", SURVIVAL, FEMALE12},
    {1508, 15, "Unscented Bleach", "gal", YEAR, 2, 450, 12, "Walmart", SURVIVAL, PANTRY},
    {1509, 15, "Laundry Detergent", "bottle", YEAR, 6, 1200, 0, "Costco", STANDARD, PANTRY},
    {1510, 15, "Dish Soap", "bottle", YEAR, 6, 300, 0, "Costco", STANDARD, PANTRY},
    {1511, 15, "First Aid Kit", "each", GOAL, 1, 3000, 60, "Walgreens", SURVIVAL, PANTRY},
    {1512, 15, "Ibuprofen, 100 count", "bottle", YEAR, 2, 900, 36, "Costco", SURVIVAL, OVER12},
    {1513, 15, "Hand Sanitizer", "bottle", YEAR, 4, 300, 36, "Costco", STANDARD, EACH},
    {1514, 15, "Multivitamins, 100 count", "bottle", YEAR, 4, 1000, 24, "Costco", STANDARD, OVER12},
    {1515, 15, "Garbage Bags, 90 count", "box", YEAR, 4, 1500, 0, "Costco", STANDARD, PANTRY},
};

}  // namespace

// Builds the whole market in memory, aisles first and then foodstuffs, and saves it only once
// every row has been accepted. A rejected row therefore leaves any existing output file untouched.
int main(int argc, char** argv)
{
    // Takes exactly one argument, the output path. A usage error exits with 2, kept apart from the
    // 1 returned for a bad row or a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.pvm\n", argv[0]);
        return 2;
    }
    // The market starts empty here; everything in it comes from the two tables below.
    Market market;
    // Set once on the market before anything is added; it is handed to CatalogFile::Save with the
    // rest of the market.
    market.m_version = 3;
    // Each aisle is made from its row's id and name and given to the market to own.
    for (const AisleRow& a : kAisles)
        market.AddAisle(std::make_unique<Aisle>(a.id, a.name));
    // For each row, a Foodstuff is made with the row's id, its texts and numbers are copied over,
    // and it is then handed to its aisle.
    for (const FoodRow& r : kFoods) {
        // Created with the row's id; every other field is set on it below before it is moved into
        // the aisle.
        auto f = std::make_unique<Foodstuff>(r.id);
        f->SetName(r.name);
        f->SetUnit(r.unit);
        f->SetVendor(r.vendor);
        // m_time receives YEAR or GOAL unchanged; the numbers are copied without conversion, so
        // the cents and months stay as the table gives them.
        f->m_time = r.time;
        f->m_quantity = r.qty;
        f->m_cost = r.cents;
        f->m_shelfLife = r.months;
        f->m_priority = r.priority;
        f->m_group = r.group;
        // FindAisle yields null for an aisle id that no kAisles row has; that case and a refusal
        // from AddFoodstuff are both reported as a bad row.
        Aisle* aisle = market.FindAisle(r.aisle);
        // On failure the program prints the row's id and returns 1 immediately, so the catalog is
        // never saved in part; f has already been moved from, and the aisle's AddFoodstuff decides
        // what becomes of it.
        if (!aisle || !aisle->AddFoodstuff(std::move(f))) {
            std::fprintf(stderr, "bad row %d\n", r.id);
            return 1;
        }
    }
    // Writes through the catalog's own writer, so the output is in the program's format; a false
    // result is reported with the path and exit code 1.
    if (!CatalogFile::Save(market, argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // Reports what was written; the aisle figure is GetAisleCount less one, and the foodstuff
    // figure is GetFoodstuffCount as the market reports it after all rows were added.
    std::printf("%d aisles, %d foodstuffs\n", market.GetAisleCount() - 1, market.GetFoodstuffCount());
    // Zero only after every row was accepted and the file was saved.
    return 0;
}
