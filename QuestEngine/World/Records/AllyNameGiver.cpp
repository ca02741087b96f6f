/*
 * Hands out a name by gender from one of two bags, each filled from a fixed list. Get first asks
 * for the bags of the current engine run, which are made on the first call and replaced when
 * another runtime object has become the current one. Within a run the same bags serve every call,
 * so each draw works on what the earlier ones left.
 */
#include "QuestEngine/World/Records/AllyNameGiver.h"

#include <memory>
#include <vector>

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"

namespace QuestEngine {
namespace {

// Serves every gender other than Gender::MALE. It has to stand above Bags, whose member
// initialisers name it.
const std::vector<std::string> _femaleNames = {
    "Emma",      "Olivia",   "Ava",       "Isabella", "Sophia",    "Charlotte", "Mia",      "Amelia",
    "Harper",    "Evelyn",   "Abigail",   "Emily",    "Elizabeth", "Mila",      "Ella",     "Avery",
    "Sofia",     "Camila",   "Aria",      "Scarlett", "Victoria",  "Madison",   "Luna",     "Grace",
    "Chloe",     "Penelope", "Layla",     "Riley",    "Zoey",      "Nora",      "Lily",     "Eleanor",
    "Hannah",    "Lillian",  "Addison",   "Aubrey",   "Ellie",     "Stella",    "Natalie",  "Zoe",
    "Leah",      "Hazel",    "Violet",    "Aurora",   "Savannah",  "Audrey",    "Brooklyn", "Bella",
    "Claire",    "Skylar",   "Lucy",      "Paisley",  "Everly",    "Anna",      "Caroline", "Nova",
    "Genesis",   "Emilia",   "Kennedy",   "Samantha", "Maya",      "Willow",    "Kinsley",  "Naomi",
    "Aaliyah",   "Elena",    "Sarah",     "Ariana",   "Allison",   "Gabriella", "Alice",    "Madelyn",
    "Cora",      "Ruby",     "Eva",       "Serenity", "Autumn",    "Adeline",   "Hailey",   "Gianna",
    "Valentina", "Isla",     "Eliana",    "Quinn",    "Nevaeh",    "Ivy",       "Sadie",    "Piper",
    "Lydia",     "Alexa",    "Josephine", "Emery",    "Julia",     "Delilah",   "Arianna",  "Vivian",
    "Kaylee",    "Sophie",   "Brielle",   "Madeline"};

// "Carter " keeps its trailing blank: names already given to stored animals must stay as they are.
const std::vector<std::string> _maleNames = {
    "Noah",     "Liam",        "William",   "James",    "Oliver",  "Benjamin", "Elijah",    "Lucas",
    "Mason",    "Logan",       "Alexander", "Ethan",    "Jacob",   "Michael",  "Daniel",    "Henry",
    "Jackson",  "Sebastian",   "Aiden",     "Matthew",  "Samuel",  "David",    "Joseph",    "Carter ",
    "Owen",     "Wyatt",       "John",      "Jack",     "Luke",    "Jayden",   "Dylan",     "Grayson",
    "Levi",     "Isaac",       "Gabriel",   "Julian",   "Mateo",   "Anthony",  "Jaxon",     "Lincoln",
    "Joshua",   "Christopher", "Andrew",    "Theodore", "Caleb",   "Ryan",     "Asher",     "Nathan",
    "Thomas",   "Leo",         "Isaiah",    "Charles",  "Josiah",  "Hudson",   "Christian", "Hunter",
    "Connor",   "Eli",         "Ezra",      "Aaron",    "Landon",  "Adrian",   "Jonathan",  "Nolan",
    "Jeremiah", "Easton",      "Elias",     "Colton",   "Cameron", "Carson",   "Robert",    "Angel",
    "Maverick", "Nicholas",    "Dominic",   "Jaxson",   "Greyson", "Adam",     "Ian",       "Austin",
    "Santiago", "Jordan",      "Cooper",    "Brayden",  "Roman",   "Evan",     "Ezekiel",   "Xavier",
    "Jose",     "Jace",        "Jameson",   "Leonardo", "Bryson",  "Axel",     "Everett",   "Parker",
    "Kayden",   "Miles",       "Sawyer",    "Jason"};

// Each bag is built from its whole list, and the two are separate: drawing a male name leaves the
// female bag as it was.
struct Bags {
    GameCore::RandomStack<std::string> _female{_femaleNames};
    GameCore::RandomStack<std::string> _male{_maleNames};
};

// The bags last for the engine's run: a new run starts with fresh ones.
Bags& BagsOfThisRun() {
    // Static, so the bags outlive the call. They are made inside the function rather than at load,
    // so none exists before the first name is asked for.
    static std::unique_ptr<Bags> bags;
    // Only compared by address and not read through, so it may outlast the runtime it points to.
    static const Engine::Runtime* owner = nullptr;
    Engine::Runtime* running = &Engine::Runtime::Current();
    // On the first call there are no bags, so they are made; on the next call under the same
    // runtime both tests fail and the same bags come back.
    if (!bags || owner != running) {
        // Destroys the earlier bags, so a reference returned before must not be kept from one run
        // to the next.
        bags = std::make_unique<Bags>();
        owner = running;
    }
    return *bags;
}

}  // namespace

std::string AllyNameGiver::Get(Gender gender) {
    Bags& bags = BagsOfThisRun();
    return gender == Gender::MALE ? bags._male.Get() : bags._female.Get();
}

}  // namespace QuestEngine
