#include "savedgames/SavedGame.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <tuple>
#include <vector>

#include "forms/Cp1252.h"
#include "forms/Files.h"
#include "forms/Numbers.h"
#include "game/Game.h"
#include "game/ScreenNames.h"
#include "shell/FederationScreens.h"
#include "wrestlers/WrestlerRecord.h"

namespace varnholt {

namespace fs = std::filesystem;

namespace {

// The number a control's name ends in: 28 for "Label28".
int nameNumber(std::string_view name) {
    int n = 0;
    // Every character from the first digit on is read as a digit: "Label28" gives 2, then 2 * 10 +
    // 8 = 28.
    for (char ch : name.substr(name.find_first_of("0123456789"))) n = n * 10 + (ch - '0');
    return n;
}

// Every cell of the finance sheet, in the order of the numbers of the labels that show them: the order the
// saved game keeps them in, on lines 84 to 135.
static_assert(FinanceRowCount * std::tuple_size_v<decltype(FinanceRowDef::cells)> == 135 - 83);
std::vector<const char*> financeCellsInLabelOrder() {
    std::vector<const char*> cells;
    for (const auto& row : FinanceRows) cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    std::sort(cells.begin(), cells.end(), [](const char* a, const char* b) { return nameNumber(a) < nameNumber(b); });
    return cells;
}

std::array<SavedField, SavedGameTextLines> buildFields() {
    // Value-initialised, then filled strictly in order; k ends at 141, one past the last index, so
    // line n is f[n - 1].
    std::array<SavedField, SavedGameTextLines> f{};
    using Hub = screens::FederationHub;
    using Champions = screens::ChampionsScreen;
    using Staff = screens::StaffScreen;
    using Sponsor = screens::SponsorScreen;
    constexpr const char* hubText[] = {Hub::PlayerName, Hub::FederationName, Hub::FederationInitials, Hub::DayName,
                                       Hub::WeekLabel,  Hub::Year,           Hub::PopularityText,     Hub::MoneyText};
    // The control names Text1..Text45, spelled out once.
    constexpr const char* text[] = {
        "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text9",
        "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
        "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27",
        "Text28", "Text29", "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36",
        "Text37", "Text38", "Text39", "Text40", "Text41", "Text42", "Text43", "Text44", "Text45"};
    std::size_t k = 0;
    for (const char* c : hubText) f[k++] = {Hub::Role, c};                                       // 1..8
    f[k++] = {screens::NotesPad::Role, screens::NotesPad::Notes};                                // 9
    // The champions screen uses all 45 text names, the federation information screen only the
    // first 18.
    for (int i = 0; i < 45; ++i) f[k++] = {Champions::Role, text[i]};                            // 10..54
    for (const char* c : {Staff::RefereeTitle, Staff::AnnouncerTitle, Staff::RefereeNameText, Staff::MCNameText,
                          Staff::MCSkillText, Staff::RefereeSkillText, Staff::RefereeWageText, Staff::MCWageText})
        f[k++] = {Staff::Role, c};                                                               // 55..62
    for (int i = 0; i < 18; ++i) f[k++] = {screens::FederationInfoScreen::Role, text[i]};        // 63..80
    for (const char* c : {Sponsor::SponsorText, Sponsor::SponsorAmountText, Sponsor::SloganText})
        f[k++] = {Sponsor::Role, c};                                                             // 81..83
    for (const char* c : financeCellsInLabelOrder())
        f[k++] = {screens::FinanceScreen::Role, c, SavedReading::Number32};                     // 84..135
    f[k++] = {Hub::Role, Hub::TvDealStreakStore, SavedReading::IntegerLine};                     // 136
    for (const char* c : {Champions::PrimaryTitle, Champions::TagTeamTitle, Champions::SecondaryTitle,
                          Champions::TertiaryTitle})
        f[k++] = {Champions::Role, c};                                                           // 137..140
    f[k++] = {Hub::Role, Hub::ShowMode};                                                         // 141

    // The texts the game reads back as numbers: the year turns over at week 52, the popularity and the
    // money are settled after every show, and a show night pays the staff and the sponsor from their boxes.
    auto readAs = [&f](std::string_view screen, std::string_view control, SavedReading reading) {
        for (auto& field : f)
            if (screen == field.screen && control == field.control) field.reading = reading;
    };
    readAs(Hub::Role, Hub::Year, SavedReading::Number32);
    readAs(Hub::Role, Hub::PopularityText, SavedReading::Number16);
    readAs(Hub::Role, Hub::MoneyText, SavedReading::Number32);
    for (const char* c : {Staff::MCSkillText, Staff::RefereeSkillText, Staff::RefereeWageText, Staff::MCWageText})
        readAs(Staff::Role, c, SavedReading::Number16);
    readAs(Sponsor::Role, Sponsor::SponsorAmountText, SavedReading::Number16);
    return f;
}

template <class T>
std::optional<T> convert(std::string_view line, T (*rule)(std::string_view)) {
    // A blank or all-whitespace line gives 0 without calling the rule; a RuntimeError from the
    // rule gives nothing, and any other exception passes on.
    if (forms::Trim(line).empty()) return T{0};
    try {
        return rule(line);
    } catch (const forms::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

const std::array<SavedField, SavedGameTextLines> SavedGameFields = buildFields();

std::string EncodeSavedValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char ch = value[i];
        if (ch == '\r') {
            // CR LF counts as one break: "a\r\nb" stores as "a", DEL, "b", while "a\n\rb" stores
            // two DELs.
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += SavedLineBreak;
        } else if (ch == '\n') {
            out += SavedLineBreak;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string DecodeSavedValue(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (char ch : stored) {
        // Every DEL reads back as CR LF, so a value stored with a lone LF comes back with CR LF
        // instead.
        if (ch == SavedLineBreak)
            out += "\r\n";
        else
            out += ch;
    }
    return out;
}

std::string SavedIntegerLine(long long value) { return forms::Str(value); }

std::optional<int16_t> SavedInteger16(std::string_view line) {
    return convert<int16_t>(line, [](std::string_view t) { return forms::CInt(t); });
}

std::optional<int32_t> SavedInteger32(std::string_view line) {
    return convert<int32_t>(line, [](std::string_view t) { return forms::CLng(t); });
}

namespace {

// A value as its line stores it, and the value that a line reads back as.
std::string storedLine(std::string_view value) { return forms::utf8ToCp1252(EncodeSavedValue(value)); }
// The steps run in the reverse order of storedLine: the byte conversion first, then the line
// breaks.
std::string valueOfLine(std::string_view line) { return DecodeSavedValue(forms::cp1252ToUtf8(line)); }

}  // namespace

std::string SavedGameFileBytes(const std::vector<std::string>& values) {
    std::string bytes;
    // Every line, the last included, ends in CR LF; no values give no bytes.
    for (const auto& v : values) bytes += storedLine(v) + "\r\n";
    return bytes;
}

namespace {

// The first 155 lines of a saved game's bytes (CR LF or LF ends), decoded; fewer when the bytes end sooner.
std::vector<std::string> savedValuesOf(std::string_view bytes) {
    std::vector<std::string> values;
    // Stops at 155 values or at the end of the bytes. A last line without a newline still counts:
    // find gives npos and min turns it into bytes.size(). Bytes ending in a newline add no empty
    // value, as at then equals the size; "a\r\nb" gives "a" and "b".
    for (std::size_t at = 0; values.size() < static_cast<std::size_t>(SavedGameLineCount) && at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string_view line = bytes.substr(at, end - at);
        // Only one CR right before the LF is dropped; a CR elsewhere in the line stays in the
        // value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        values.push_back(valueOfLine(line));
        at = end + 1;
    }
    return values;
}

}  // namespace

SavedGameRead ReadSavedGameFile(const fs::path& path, std::vector<std::string>& values) {
    values.clear();
    const auto bytes = forms::readBytes(path);
    if (!bytes) return SavedGameRead::Missing;
    values = savedValuesOf(*bytes);
    if (values.size() < static_cast<std::size_t>(SavedGameLineCount)) {
        // A short file leaves values empty, so no part of it can be applied by mistake.
        values.clear();
        return SavedGameRead::Short;
    }
    return SavedGameRead::Complete;
}

bool SavedValuesUsable(const std::vector<std::string>& values) {
    if (values.size() < static_cast<std::size_t>(SavedGameLineCount)) return false;
    auto readable = [](SavedReading reading, const std::string& text) {
        try {
            switch (reading) {
                case SavedReading::Text: return true;
                // The converted number is thrown away; only whether the conversion throws matters.
                case SavedReading::Number16: forms::CInt(text); return true;
                case SavedReading::Number32: forms::CLng(text); return true;
                // An IntegerLine field goes through SavedInteger16, so a blank text passes as 0.
                case SavedReading::IntegerLine: return SavedInteger16(text).has_value();
            }
        } catch (const forms::RuntimeError&) {
        }
        return false;
    };
    for (std::size_t k = 0; k < SavedGameFields.size(); ++k)
        if (!readable(SavedGameFields[k].reading, values[k])) return false;
    for (int line = PopularityLine; line <= SavedGameLineCount; ++line) {
        const std::string& text = values[static_cast<std::size_t>(line - 1)];
        if (!(line == MoneyLine ? SavedInteger32(text).has_value() : SavedInteger16(text).has_value())) return false;
    }
    return true;
}

std::optional<std::string> CheckedSavedGameBytes(const std::vector<std::string>& values) {
    // Exactly 155 values are needed here, while SavedValuesUsable also takes more.
    if (values.size() != static_cast<std::size_t>(SavedGameLineCount)) return std::nullopt;
    std::string bytes = SavedGameFileBytes(values);
    // The bytes are read back as the loader reads them, so a value whose stored form reads back as
    // something unusable rejects the whole file.
    if (!SavedValuesUsable(savedValuesOf(bytes))) return std::nullopt;
    return bytes;
}

SavedGameCheck CheckSavedGame(const fs::path& file, const std::vector<fs::path>& recordFiles,
                              std::vector<std::string>& values) {
    values.clear();
    std::error_code ec;
    // symlink_status counts a link to nothing as present, so it is judged Damaged rather than
    // Empty; a status that cannot be read counts as Empty.
    if (!fs::exists(fs::symlink_status(file, ec))) return SavedGameCheck::Empty;
    auto whole = [](const fs::path& records) {
        std::error_code failed;
        if (!fs::is_regular_file(records, failed)) return false;
        const auto length = fs::file_size(records, failed);
        // A record file that cannot be sized fails; a file of zero bytes passes, as 0 is a
        // multiple of any record length.
        return !failed && length % RecordLength == 0;
    };
    // The record files are looked at only once the saved game itself reads and is usable; an empty
    // list of record files passes.
    const bool usable = ReadSavedGameFile(file, values) == SavedGameRead::Complete && SavedValuesUsable(values) &&
                        std::all_of(recordFiles.begin(), recordFiles.end(), whole);
    if (usable) return SavedGameCheck::Usable;
    // Damaged always leaves values empty, even when the file itself read in full.
    values.clear();
    return SavedGameCheck::Damaged;
}

std::vector<std::string> CollectSavedGame(Game& game) {
    std::vector<std::string> values;
    values.reserve(SavedGameLineCount);
    for (const auto& f : SavedGameFields)
        values.push_back(game.form(f.screen).c(f.control).text());
    values.push_back(SavedIntegerLine(game.Popularity));
    values.push_back(SavedIntegerLine(game.Money));
    for (int slot : SavedRivalSlots)
        values.push_back(SavedIntegerLine(game.RivalPopularity[static_cast<std::size_t>(slot - 1)]));
    return values;
}

namespace {

// The figures a show night pays, taken from the boxes they show in; a box that holds no number leaves
// its figure as it was.
void RefreshStaffAndSponsorFigures(Game& game) {
    using Staff = screens::StaffScreen;
    using Sponsor = screens::SponsorScreen;
    auto take = [&game](const char* screen, const char* control, int16_t& figure) {
        // A box whose text does not convert leaves the figure as it was.
        if (auto v = SavedInteger16(game.form(screen).c(control).text())) figure = *v;
    };
    take(Staff::Role, Staff::RefereeSkillText, game.RefereeSkill);
    take(Staff::Role, Staff::RefereeWageText, game.RefereeWage);
    take(Staff::Role, Staff::MCSkillText, game.MCSkill);
    take(Staff::Role, Staff::MCWageText, game.MCWage);
    take(Sponsor::Role, Sponsor::SponsorAmountText, game.SponsorAmount);
}

}  // namespace

bool ApplySavedGame(Game& game, const std::vector<std::string>& values) {
    if (values.size() < static_cast<std::size_t>(SavedGameLineCount)) return false;
    for (std::size_t k = 0; k < SavedGameFields.size(); ++k) {
        const auto& f = SavedGameFields[k];
        forms::Control& field = game.form(f.screen).c(f.control);
        // Only the show mode line (k = 140) is checked, and its value must equal one of the list's
        // items exactly.
        if (k + 1 == static_cast<std::size_t>(ShowModeLine)) {
            // A mode the list does not offer would leave the federation in no mode at all: keep the one
            // selected.
            const auto& items = field.items();
            if (std::find(items.begin(), items.end(), values[k]) == items.end()) continue;
        }
        field.setText(values[k]);
    }
    // Runs after every text is in place and before any integer line is read, so it also takes
    // effect when a later integer line fails.
    RefreshStaffAndSponsorFigures(game);

    // Lines are counted from 1, as the line constants are.
    auto at = [&values](int line) -> const std::string& { return values[static_cast<std::size_t>(line - 1)]; };
    auto popularity = SavedInteger16(at(PopularityLine));
    if (!popularity) return false;
    game.Popularity = *popularity;
    auto money = SavedInteger32(at(MoneyLine));
    if (!money) return false;
    game.Money = *money;
    for (std::size_t i = 0; i < SavedRivalSlots.size(); ++i) {
        auto rival = SavedInteger16(at(FirstRivalLine + static_cast<int>(i)));
        if (!rival) return false;
        game.RivalPopularity[static_cast<std::size_t>(SavedRivalSlots[i] - 1)] = *rival;
    }
    auto streak = SavedInteger16(at(TvDealStreakLine));
    if (!streak) return false;
    game.TvDealStreak = *streak;
    return true;
}

}  // namespace varnholt
