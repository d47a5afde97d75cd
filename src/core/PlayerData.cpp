/*
 * Turns the player's record into JSON and back through one list of fields per record type.
 * Record<R>::Fields names each member once and hands it to a visitor; Write and Read are the two
 * visitors, each with an overload of Value per kind of type, and they recurse through nested
 * records, lists and dictionaries. Reading is tolerant: a value that does not fit is skipped,
 * noted with its path and logged when the Read object is destroyed. A new member therefore needs a
 * line in its Fields, and a new member type needs a Value in both visitors.
 */
#include "core/PlayerData.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <string_view>
#include <variant>

#include "engine/Json.h"
#include "engine/Log.h"

using engine::Json;
using engine::OrderedDictionary;

namespace {

// The getter and setter pair of a saved game's stage, visited like a field.
template <class Game>
struct Stage {
    // A reference, so that the setter called while reading changes the record itself and not a
    // copy.
    Game& game;
};

// The members of each record in file order; `Self` is the record, const when it is written.
template <class R>
struct Record;

// The strings are the keys of the save file. Changing one makes Read miss the value in existing
// saves and silently keep the default.
template <>
struct Record<PlayerData::PlacedCells> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("orderID", r.orderID);
        v("x", r.x);
        v("y", r.y);
    }
};

template <>
struct Record<PlayerData::CurrentGame> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("mapSeed", r.mapSeed);
        v("generationSeed", r.generationSeed);
        v("mapIndex", r.mapIndex);
        v("time", r.time);
        v("dailyRepeatCount", r.dailyRepeatCount);
        v("difficulty", r.difficulty);
        v("placedCells", r.placedCells);
        v("isGameEnded", r.isGameEnded);
        v("gameType", r.gameType);
        v("score", r.score);
        v("hearts", r.hearts);
        v("isNextStage", r.isNextStage);
        // A named local, because Read takes its fields by non-const reference, which a temporary
        // would not bind to.
        Stage<Self> stage{r};
        v("stage", stage);
    }
};

template <>
struct Record<PlayerData::Statistics> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("gamesStarted", r.gamesStarted);
        v("gamesWon", r.gamesWon);
        v("isBestTimeSet", r.isBestTimeSet);
        v("bestTime", r.bestTime);
        v("totalTime", r.totalTime);
    }
};

template <>
struct Record<PlayerData::MonthDailyGames> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("year", r.year);
        v("month", r.month);
        v("isEarned", r.isEarned);
        v("completedDailys", r.completedDailys);
    }
};

template <>
struct Record<PlayerData::Trophies> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("year", r.year);
        v("month", r.month);
    }
};

template <>
struct Record<PlayerData::AchievementProgress> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("currentValue", r.currentValue);
    }
};

template <>
struct Record<PlayerData> {
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& v) {
        v("currency", r.currency);
        v("language", r.language);
        v("region", r.region);
        v("playerName", r.playerName);
        v("notificationPermission", r.notificationPermission);
        v("isPlayerNameGenerated", r.isPlayerNameGenerated);
        v("isShowOnboarding", r.isShowOnboarding);
        v("isFirstGame", r.isFirstGame);
        v("isSound", r.isSound);
        v("isTimer", r.isTimer);
        v("isLargeFont", r.isLargeFont);
        v("isSlashDivisionSign", r.isSlashDivisionSign);
        v("isHaptic", r.isHaptic);
        v("isFlash", r.isFlash);
        v("isPlayerRatedGood", r.isPlayerRatedGood);
        v("isFirstLaunchMetrics", r.isFirstLaunchMetrics);
        v("endlessMaxScore", r.endlessMaxScore);
        v("quizMaxScore", r.quizMaxScore);
        v("currentGame", r.currentGame);
        v("currentEndlessGame", r.currentEndlessGame);
        v("lastLoginDate", r.lastLoginDate);
        v("nextFreeSpinTime", r.nextFreeSpinTime);
        v("nextAdSpinTime", r.nextAdSpinTime);
        v("currencyAdRewardTimer", r.currencyAdRewardTimer);
        v("allStatistics", r.allStatistics);
        v("monthDailyGames", r.monthDailyGames);
        v("allTrophies", r.allTrophies);
        v("achievements", r.achievements);
        v("achievementsProgress", r.achievementsProgress);
    }
};

// Holds only for types with a Record specialization: for others Record<R> is declared but
// incomplete, and sizeof on it fails. This keeps the generic record overloads from taking any
// other type.
template <class R>
concept IsRecord = requires { sizeof(Record<R>); };

template <class T>
T NewItem() {
    // Trophies has no default constructor, so T{} would not compile for it.
    if constexpr (std::is_same_v<T, PlayerData::Trophies>) return T(0, 0);
    else return T{};
}

struct Write {
    static Json Value(int v) { return v; }
    // Without this overload a bool would be promoted to int and written as 0 or 1, which the bool
    // reader refuses.
    static Json Value(bool v) { return v; }
    static Json Value(float v) { return engine::JsonFloat(v); }
    static Json Value(const std::string& v) { return v; }
    // Enum values are written as numbers, while enum dictionary keys are written as names by
    // KeyName. Renumbering an enum therefore changes the meaning of saved values, and renaming a
    // member loses saved entries.
    template <GameEnum E>
    static Json Value(E v) { return static_cast<int>(v); }
    static Json Value(const SerializableDateTime& v) {
        Json j = Json::object();
        j["dateTime"] = v.dateTime.ToIsoString();
        return j;
    }
    static Json Value(const Stage<const PlayerData::CurrentGame>& s) { return s.game.stage(); }
    // Empty becomes null rather than being left out, and Read turns null back into empty.
    template <class T>
    static Json Value(const std::optional<T>& v) { return v ? Value(*v) : Json(nullptr); }
    template <class T>
    static Json Value(const std::shared_ptr<T>& v) { return v ? Value(*v) : Json(nullptr); }
    template <class T>
    static Json Value(const std::vector<T>& items) {
        Json j = Json::array();
        for (const T& item : items) j.push_back(Value(item));
        return j;
    }
    template <class K, class V>
    static Json Value(const OrderedDictionary<K, V>& entries) {
        Json j = Json::object();
        for (const auto& [key, value] : entries) engine::JsonAppendMember(j, KeyName(key), Value(value));
        return j;
    }
    template <IsRecord R>
    static Json Value(const R& r) {
        Json j = Json::object();
        // The static type of each field picks the overload, so nested records come back through
        // this same function.
        Record<R>::Fields(r, [&](const char* name, const auto& field) { j[name] = Value(field); });
        return j;
    }

    template <GameEnum E>
    static std::string KeyName(E key) { return std::string(EnumName(key)); }
    static const std::string& KeyName(const std::string& key) { return key; }
};

// Reads a record over the defaults it already holds. Each Value returns whether the JSON value fits
// the type; when it does not, `out` is unchanged. Dictionaries are read over the entries they already
// hold, so an unreadable entry keeps its default. Every value left behind is reported by its path
// ("currency.Coins", "allTrophies[2]") once the whole record is read.
class Read {
public:
    // Logging waits for the end of the reader's life, when the list is complete. With 53 dropped
    // values it writes 50 lines and then "3 more".
    ~Read() {
        for (const std::string& line : dropped) engine::Debug::LogWarning("[Data Storage] " + line);
        // A hostile file could otherwise fill the log with millions of lines.
        if (droppedCount > MaxReported)
            engine::Debug::LogWarning(engine::Format("[Data Storage] {0} more saved values cannot be read", droppedCount - MaxReported));
    }

    bool Value(const Json& j, int& out) {
        double value;
        // Unsigned has to be tested first, since is_number_integer is true for unsigned numbers
        // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check
        // below.
        if (j.is_number_unsigned()) value = static_cast<double>(j.get<uint64_t>());
        else if (j.is_number_integer()) value = static_cast<double>(j.get<int64_t>());
        else if (j.is_number_float()) value = j.get<double>();
        else return false;
        // Whole numbers written as floats are accepted: 12.0 gives 12, while 12.5 and 3000000000
        // are refused. The range is checked before the cast because converting an out-of-range
        // double to int is undefined.
        if (value != std::trunc(value) || value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<int>(value);
        return true;
    }
    bool Value(const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    bool Value(const Json& j, float& out) {
        // A double beyond the float range is refused rather than converted.
        if (!j.is_number() || std::fabs(j.get<double>()) > FLT_MAX) return false;
        out = static_cast<float>(j.get<double>());
        return true;
    }
    bool Value(const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    template <GameEnum E>
    bool Value(const Json& j, E& out) {
        std::optional<E> value;
        int number;
        // A name is accepted as well as the number that Write produces. Numbers go through the int
        // overload first, so 1.5 is refused before any enum lookup.
        if (j.is_string()) value = EnumFromName<E>(j.get_ref<const std::string&>());
        else if (Value(j, number)) value = EnumFromValue<E>(number);
        if (!value) return false;
        out = *value;
        return true;
    }
    bool Value(const Json& j, SerializableDateTime& out) {
        if (!j.is_object()) return false;
        const auto text = j.find("dateTime");
        // An object without the member counts as readable and leaves `out` as it was, with no
        // warning.
        if (text == j.end()) return true;
        std::optional<engine::DateTime> parsed, written;
        if (text->is_string()) {
            parsed = engine::DateTime::ParseIso(text->get_ref<const std::string&>());
            written = engine::DateTime::ParseIsoAsWritten(text->get_ref<const std::string&>());
        }
        // Dereferencing `written` relies on ParseIsoAsWritten accepting every text that ParseIso
        // accepts.
        if (parsed) out = SerializableDateTime(*parsed, *written);
        else {
            path.push_back("dateTime");
            // Reported here, one step deeper than the caller's path, and the function still
            // returns true so that the caller does not report it again. For an optional date this
            // means it ends up set, holding the minimum date, and not empty.
            Drop("Kept the default of", &*text);
            path.pop_back();
        }
        return true;
    }
    bool Value(const Json& j, Stage<PlayerData::CurrentGame>& s) {
        int value;
        if (!Value(j, value)) return false;
        // The setter runs only after the number has been read, so a refused value never reaches
        // the game.
        s.game.stage(value);
        return true;
    }
    template <class T>
    bool Value(const Json& j, std::optional<T>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // Read into a fresh value, so a refusal leaves `out` unchanged. Members missing from the
        // JSON take the defaults of a new T, not what `out` held before.
        T value = NewItem<T>();
        if (!Value(j, value)) return false;
        out = std::move(value);
        return true;
    }
    template <class T>
    bool Value(const Json& j, std::shared_ptr<T>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        // A new object is made instead of writing into the old one, so other holders of the old
        // pointer do not see it change.
        auto value = std::make_shared<T>();
        if (!Value(j, *value)) return false;
        out = std::move(value);
        return true;
    }
    template <class T>
    bool Value(const Json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        // The list replaces `out` as a whole, even when it is empty. Unreadable items are skipped
        // and later ones move up: if item 1 of 3 fails, the result has 2 items, yet the path
        // reports index 1 as in the file.
        std::vector<T> items;
        for (size_t i = 0; i < j.size(); ++i) {
            T value = NewItem<T>();
            path.push_back(i);
            if (Value(j[i], value)) items.push_back(std::move(value));
            else Drop("Left out", &j[i]);
            path.pop_back();
        }
        out = std::move(items);
        return true;
    }
    template <class K, class V>
    bool Value(const Json& j, OrderedDictionary<K, V>& out) {
        if (!j.is_object()) return false;
        for (const auto& [name, item] : j.items()) {
            // An enum key that names no member cannot be stored, so it is reported without a value
            // and the loop goes on.
            const std::optional<K> key = Key<K>(name);
            if (!key) {
                path.push_back(name);
                Drop("Left out", nullptr);
                path.pop_back();
                continue;
            }
            const V* existing = out.Find(*key);
            // Starts from a copy of the present entry, so a partly filled record keeps that
            // entry's other members, and a refused value leaves the entry untouched. Entries the
            // file does not mention stay as well.
            V value = existing ? *existing : NewItem<V>();
            path.push_back(name);
            if (Value(item, value)) out[*key] = std::move(value);
            else Drop(existing ? "Kept the default of" : "Left out", &item);
            path.pop_back();
        }
        return true;
    }
    template <IsRecord R>
    bool Value(const Json& j, R& r) {
        if (!j.is_object()) return false;
        // The record's own list drives the loop, so unknown members in the file are never looked
        // at and absent ones keep their value without a warning. Only a value that is not an
        // object makes the record itself unreadable.
        Record<R>::Fields(r, [&](const char* name, auto& field) {
            const auto member = j.find(name);
            if (member == j.end()) return;
            path.push_back(name);
            if (!Value(*member, field)) Drop("Kept the default of", &*member);
            // Each push is matched by a pop before the function goes on; a missed one would put
            // wrong prefixes on all later reports.
            path.pop_back();
        });
        return true;
    }

private:
    static constexpr size_t MaxReported = 50;
    // A member name (of the record's fields or the file's keys, which outlive the read) or an item index.
    using Step = std::variant<std::string_view, size_t>;

    template <class K>
    static std::optional<K> Key(const std::string& name) {
        if constexpr (std::is_same_v<K, std::string>) return name;
        else return EnumFromName<K>(name);
    }

    // `kept` says what became of it. A value is shown cut short; without one, the name is unknown.
    void Drop(const char* kept, const Json* value) {
        // Only the reported ones are worded: a hostile file may hold millions.
        if (++droppedCount > MaxReported) return;
        std::string why = "no such entry";
        if (value) {
            std::string text = engine::JsonDump(*value);
            // Anything longer than 40 characters is cut, so one large nested value cannot flood a
            // log line.
            if (text.size() > 40) text.resize(40), text += "...";
            why = "the saved value " + text + " cannot be read";
        }
        std::string where;
        // Names are joined by dots and indexes follow directly: the steps currentGame,
        // placedCells, 3, x give "currentGame.placedCells[3].x".
        for (const Step& step : path) {
            if (const std::string_view* name = std::get_if<std::string_view>(&step)) {
                if (!where.empty()) where += '.';
                where += *name;
            } else {
                where.append("[").append(std::to_string(std::get<size_t>(step))).append("]");
            }
        }
        dropped.push_back(engine::Format("{0} {1}: {2}", kept, where, why));
    }

    // The steps from the root to the value being read; empty at the root.
    std::vector<Step> path;
    std::vector<std::string> dropped;
    // Counts every dropped value, while `dropped` stops at MaxReported lines.
    size_t droppedCount = 0;
};

}  // namespace

Json PlayerData::ToJson() const { return Write::Value(*this); }

std::string PlayerData::ToJsonText() const { return engine::JsonDump(ToJson()); }

// JSON that is not an object yields a plain default record without a warning, so a caller that
// cares has to check first.
PlayerData PlayerData::FromJson(const Json& json) {
    PlayerData record;
    // The temporary is destroyed at the end of this statement, which logs its warnings before the
    // record is returned.
    Read().Value(json, record);
    return record;
}
