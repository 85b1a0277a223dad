/*
 * Maps the name of a sound to the function that makes it. FindRecipe searches a table that is
 * built on the first lookup and then kept for the rest of the program. Each entry takes a
 * Workshop: Plain wraps generators that need nothing from it, while Voice ties one of the spoken
 * lines below to Speak and passes on the espeak program and scratch folder. Nothing is synthesized
 * while the table is built; the work happens when a caller runs the recipe's make.
 */
#include "Catalogue.h"

#include <algorithm>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "Speech.h"

namespace soundgen {
namespace {

// Someone who finds a stranger in their house: surprised, the pitch rising.
const VoiceLine kCaughtMale{"Hey! Who are you?",
                            false,
                            {{'h', 'E', 0.26, 1.35},
                             {0, ' ', 0.12, 1.0},
                             {'h', 'u', 0.14, 1.1},
                             {0, 'a', 0.12, 1.15},
                             {'y', 'u', 0.28, 1.5}}};
const VoiceLine kCaughtFemale{"Hey! What are you doing here?",
                              true,
                              {{'h', 'E', 0.24, 1.4},
                               {0, ' ', 0.1, 1.0},
                               {'w', 'a', 0.12, 1.2},
                               {'t', 'a', 0.1, 1.15},
                               {'y', 'u', 0.12, 1.2},
                               {'t', 'u', 0.1, 1.25},
                               {0, 'i', 0.1, 1.3},
                               {'h', 'i', 0.26, 1.55}}};
// A pedestrian whose way is blocked: annoyed, the pitch falling.
const VoiceLine kBlockedMale{"Watch where you're going!",
                             false,
                             {{'w', 'a', 0.14, 1.15},
                              {'s', 'E', 0.14, 1.1},
                              {'y', 'o', 0.14, 1.0},
                              {'g', 'o', 0.16, 0.95},
                              {0, 'i', 0.22, 0.75}}};
// Two falling phrases: the first drops from 1.1 to 0.95, then the pitch starts again at 1.1 after
// the gap and sinks to 0.8 on the last syllable, which also has the largest third number.
const VoiceLine kBlockedFemale{"Excuse me, you're in my way!",
                               true,
                               {{0, 'e', 0.1, 1.1},
                                {'s', 'u', 0.16, 1.05},
                                {'m', 'i', 0.14, 0.95},
                                {0, ' ', 0.08, 1.0},
                                {'y', 'o', 0.12, 1.1},
                                {0, 'i', 0.1, 1.05},
                                {'m', 'a', 0.12, 1.0},
                                {'w', 'E', 0.3, 0.8}}};

// The pawnbroker: unhurried, friendly, asks nothing.
const VoiceLine kShopGreet1{"Welcome, friend. Whatever you've got, I'm buying.",
                            false,
                            {{'w', 'E', 0.14, 1.05},
                             {'m', 'u', 0.14, 0.95},
                             {'r', 'E', 0.22, 1.0},
                             {0, ' ', 0.12, 1.0},
                             {'w', 'a', 0.12, 1.05},
                             {'t', 'E', 0.14, 1.0},
                             {'y', 'u', 0.1, 0.95},
                             {'g', 'a', 0.16, 1.0},
                             {0, ' ', 0.08, 1.0},
                             {0, 'a', 0.12, 1.0},
                             {'m', 'a', 0.12, 0.95},
                             {'y', 'i', 0.24, 0.85}}};
const VoiceLine kShopGreet2{"Ah, a customer. No names, no questions.",
                            false,
                            {{0, 'a', 0.24, 1.1},
                             {0, ' ', 0.1, 1.0},
                             {'h', 'u', 0.12, 1.0},
                             {'s', 'a', 0.12, 1.05},
                             {'t', 'u', 0.2, 0.95},
                             {0, ' ', 0.12, 1.0},
                             {'m', 'o', 0.14, 1.05},
                             {'m', 'E', 0.2, 1.0},
                             {0, ' ', 0.08, 1.0},
                             {'m', 'o', 0.14, 1.0},
                             {'w', 'E', 0.14, 0.95},
                             {'s', 'u', 0.24, 0.85}}};
// One gap, after "Come in." The pitch keeps between 0.95 and 1.05 until the closing 0.85, the same
// final value as in the pawnbroker's other lines.
const VoiceLine kShopGreet3{"Come in. Let's see what you found tonight.",
                            false,
                            {{'g', 'a', 0.14, 1.05},
                             {0, 'i', 0.2, 1.0},
                             {0, ' ', 0.12, 1.0},
                             {'r', 'E', 0.1, 1.0},
                             {'s', 'i', 0.14, 1.05},
                             {'w', 'a', 0.1, 1.0},
                             {'y', 'u', 0.1, 1.0},
                             {'m', 'a', 0.18, 1.05},
                             {'t', 'u', 0.12, 0.95},
                             {'m', 'a', 0.26, 0.85}}};
// The opening 1.1 is the highest pitch here. The first sentence settles to 0.95 before the gap,
// and the second lifts only to 1.05 before it closes.
const VoiceLine kShopSold1{"Pleasure doing business. Come back any time.",
                           false,
                           {{'m', 'E', 0.14, 1.1},
                            {'s', 'u', 0.12, 1.0},
                            {'t', 'u', 0.1, 1.0},
                            {0, 'i', 0.1, 0.95},
                            {'m', 'i', 0.12, 1.0},
                            {'s', 'E', 0.18, 0.95},
                            {0, ' ', 0.12, 1.0},
                            {'g', 'a', 0.12, 1.0},
                            {'m', 'a', 0.14, 1.05},
                            {0, 'E', 0.1, 1.0},
                            {'t', 'a', 0.26, 0.85}}};
// After the gap the pitch peaks at 1.05 on the third syllable, then steps down through 1.0 and
// 0.95 to 0.85, which makes the second sentence a flat statement.
const VoiceLine kShopSold2{"Good haul. And I never saw you.",
                           false,
                           {{'g', 'u', 0.16, 1.05},
                            {'h', 'o', 0.24, 1.0},
                            {0, ' ', 0.12, 1.0},
                            {0, 'E', 0.1, 1.0},
                            {0, 'a', 0.12, 1.0},
                            {'m', 'E', 0.12, 1.05},
                            {'r', 'u', 0.1, 1.0},
                            {'s', 'o', 0.18, 0.95},
                            {'y', 'u', 0.26, 0.85}}};
// The syllable before the gap jumps to 1.25 to carry the question mark. What follows never goes
// above 1.0, so the second sentence sounds like a plain remark.
const VoiceLine kShopNoSale1{"Nothing today? My door is always open.",
                             false,
                             {{'m', 'a', 0.12, 1.05},
                              {'t', 'i', 0.1, 1.0},
                              {'t', 'u', 0.12, 1.05},
                              {'t', 'E', 0.22, 1.25},
                              {0, ' ', 0.12, 1.0},
                              {'m', 'a', 0.12, 1.0},
                              {'t', 'o', 0.14, 1.0},
                              {0, 'i', 0.08, 0.95},
                              {0, 'o', 0.12, 1.0},
                              {'w', 'E', 0.12, 0.95},
                              {0, 'o', 0.12, 0.95},
                              {'m', 'u', 0.24, 0.85}}};
// Rises to 1.25 before the gap for the question, as in the line above. The second sentence has a
// smaller peak of 1.1 on its fifth syllable, then falls away to the end.
const VoiceLine kShopNoSale2{"No deal? Bring me something shiny next time.",
                             false,
                             {{'m', 'o', 0.14, 1.05},
                              {'t', 'i', 0.24, 1.25},
                              {0, ' ', 0.12, 1.0},
                              {'r', 'i', 0.12, 1.0},
                              {'m', 'i', 0.1, 1.0},
                              {'s', 'a', 0.12, 1.05},
                              {'t', 'i', 0.1, 1.0},
                              {'s', 'a', 0.14, 1.1},
                              {'m', 'i', 0.1, 1.0},
                              {'m', 'E', 0.12, 0.95},
                              {'t', 'a', 0.26, 0.85}}};

// Gives a generator without parameters the signature a Recipe needs. The generator is a template
// argument, so each use becomes an ordinary function with nothing to capture. A generator that
// takes arguments, such as Footstep, does not fit and needs a lambda in the table.
template <Sound (*Make)()>
Sound Plain(const Workshop&) {
    return Make();
}

// The returned function holds a reference to the line, not a copy, so the line must outlive it.
// The constants above do, as they last for the whole program; a temporary VoiceLine passed here
// would leave the reference dangling. The workshop is read on each call, so one table can serve
// different workshops.
std::function<Sound(const Workshop&)> Voice(const VoiceLine& line) {
    return [&line](const Workshop& workshop) {
        return Speak(line, workshop.espeak, workshop.scratchFolder);
    };
}

// The names are views of string literals, which stay valid as long as the program runs. Order has
// no effect on lookup unless a name occurs twice: the search stops at the first match, so the
// later entry could never be reached.
const std::vector<Recipe>& Recipes() {
    // A local static is built once, even if several threads make the first call together, and
    // being const it never reallocates. Pointers to its elements therefore stay good.
    static const std::vector<Recipe> recipes = {
        {"click", Plain<Click>},
        {"window_break", Plain<WindowBreak>},
        {"wood_break", Plain<WoodBreak>},
        {"door", Plain<Door>},
        {"window_sash", Plain<WindowSash>},
        {"drawer", Plain<Drawer>},
        {"phone_ring", Plain<PhoneRing>},
        {"police_siren", Plain<PoliceSiren>},
        {"footstep_1", [](const Workshop&) { return Footstep(0); }},
        {"footstep_2", [](const Workshop&) { return Footstep(1); }},
        {"jump", Plain<Jump>},
        {"pick_up", Plain<PickUp>},
        {"drop", Plain<Drop>},
        {"cash_register", Plain<CashRegister>},
        {"error", Plain<ErrorBuzz>},
        {"attack", Plain<Attack>},
        {"voice_caught_male", Voice(kCaughtMale)},
        {"voice_caught_female", Voice(kCaughtFemale)},
        {"voice_blocked_male", Voice(kBlockedMale)},
        {"voice_blocked_female", Voice(kBlockedFemale)},
        {"voice_shop_greet_1", Voice(kShopGreet1)},
        {"voice_shop_greet_2", Voice(kShopGreet2)},
        {"voice_shop_greet_3", Voice(kShopGreet3)},
        {"voice_shop_sold_1", Voice(kShopSold1)},
        {"voice_shop_sold_2", Voice(kShopSold2)},
        {"voice_shop_nosale_1", Voice(kShopNoSale1)},
        {"voice_shop_nosale_2", Voice(kShopNoSale2)},
        {"lock_turn", Plain<LockTurn>},
        {"lock_click", Plain<LockClick>},
        {"lock_open", Plain<LockOpen>},
        {"music_main_menu", Plain<MainMenuLoop>},
        {"music_day", Plain<DayLoop>},
        {"music_night", Plain<NightLoop>},
        {"music_suspense", Plain<SuspenseLoop>},
        {"music_pawn_shop", Plain<PawnShopLoop>},
        {"car_engine", Plain<CarEngineLoop>},
    };
    return recipes;
}

}  // namespace

// Compares whole names, case included and without the extension: "door" is found, while "Door" and
// "door.wav" give null. The caller does not own the result and must not delete it.
const Recipe* FindRecipe(std::string_view name) {
    const std::vector<Recipe>& recipes = Recipes();
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [name](const Recipe& recipe) { return recipe.name == name; });
    // The end check comes first because dereferencing the end iterator is undefined; &* then turns
    // a valid iterator into a plain pointer.
    return found == recipes.end() ? nullptr : &*found;
}

}  // namespace soundgen
