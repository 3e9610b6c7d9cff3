// The members table against the records and the guide: the guide's tables of fields name every
// member of the table and nothing else, and a record's == and the drawing comparison see each
// member.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "exchange/Members.h"
#include "tests/support/DrawingDiff.h"

namespace {

using Names = std::map<std::string, std::set<std::string>>;

// The backquoted words of a table cell; a word that lists names ("x1, y1") gives each.
std::vector<std::string> QuotedNames(std::string_view cell) {
    std::vector<std::string> names;
    for (size_t open = cell.find('`'); open != std::string_view::npos;) {
        const size_t close = cell.find('`', open + 1);
        std::istringstream words(std::string(cell.substr(open + 1, close - open - 1)));
        for (std::string name; std::getline(words, name, ',');) {
            name.erase(0, name.find_first_not_of(' '));
            names.push_back(name);
        }
        open = close == std::string_view::npos ? close : cell.find('`', close + 1);
    }
    return names;
}

// The members that the guide's tables of fields name, by record: each row's first cell names
// its records (an empty one: those of the row before), its second cell their members.
Names GuideNames() {
    std::ifstream in(K316_GUIDE);
    EXPECT_TRUE(in) << K316_GUIDE;
    Names names;
    bool inTables = false;
    std::vector<std::string> records;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("### ", 0) == 0 || line.rfind("## ", 0) == 0) {
            inTables =
                line == "### The fields of every record" || line == "### The members of TJGdata";
        }
        if (!inTables || line.rfind("| ", 0) != 0 || line.rfind("| record ", 0) == 0) {
            continue;
        }
        const size_t second = line.find(" | ");
        const size_t third = line.find(" | ", second + 3);
        if (second == std::string::npos || third == std::string::npos) {
            continue;
        }
        // The record cell also quotes the keywords of the records' kinds ("sc").
        std::vector<std::string> named = QuotedNames(line.substr(0, second));
        std::erase_if(named, [](const std::string& name) { return name.rfind("TJ", 0) != 0; });
        if (!named.empty()) {
            records = named;
        }
        for (const std::string& record : records) {
            for (const std::string& member :
                 QuotedNames(line.substr(second + 3, third - second - 3))) {
                names[record].insert(member);
            }
        }
    }
    return names;
}

template <class R>
void AddTableNames(Names& names) {
    auto& members = names[std::string(DazIvuve::TMembers<R>::name)];
    DazIvuve::ForEachMemberRow<R>([&](const auto& row) { members.insert(std::string(row.name)); });
}

Names TableNames() {
    Names names;
    DazIvuve::ForEachRecordType(
        [&](auto type) { AddTableNames<typename decltype(type)::type>(names); });
    AddTableNames<DazIvuve::TJGdata>(names);
    return names;
}

TEST(MembersTable, TheGuideNamesEveryMemberAndNoOther) {
    const Names guide = GuideNames();
    const Names table = TableNames();
    for (const auto& [record, members] : table) {
        const auto named = guide.find(record);
        ASSERT_NE(named, guide.end()) << record << " has no rows in the guide's tables";
        for (const std::string& member : members) {
            EXPECT_TRUE(named->second.count(member))
                << record << "::" << member << " is not in the guide";
        }
    }
    for (const auto& [record, members] : guide) {
        const auto listed = table.find(record);
        ASSERT_NE(listed, table.end()) << "the guide names " << record << ", which is no record";
        for (const std::string& member : members) {
            EXPECT_TRUE(listed->second.count(member))
                << "the guide names " << record << "::" << member << ", which it does not have";
        }
    }
}

// Sets one member to a value that differs from a default record's.
template <class T>
void Change(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = value + 1;
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        value += u"x";
    } else if constexpr (DazIvuve::HasMembers<T>) {
        DazIvuve::ForEachMemberRow<T>([&](const auto& row) { Change(value.*row.member); });
    } else if constexpr (requires { value.resize(0); }) {
        value.resize(value.size() + 1);
    } else {
        Change(value.back());
    }
}

TEST(MembersTable, EachMemberMakesTwoRecordsDiffer) {
    DazIvuve::ForEachRecordType([](auto type) {
        using R = typename decltype(type)::type;
        DazIvuve::ForEachMemberRow<R>([&](const auto& row) {
            R changed{};
            Change(changed.*row.member);
            EXPECT_FALSE(changed == R{}) << DazIvuve::TMembers<R>::name << "::" << row.name;
        });
    });
}

TEST(MembersTable, TheDrawingComparisonNamesEachMemberOfTJGdata) {
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([](const auto& row) {
        const DazIvuve::TJGdata same;
        DazIvuve::TJGdata changed;
        Change(changed.*row.member);
        EXPECT_EQ(k316test::DrawingDifference(same, changed), std::string(row.name) + " ");
    });
}

}  // namespace
