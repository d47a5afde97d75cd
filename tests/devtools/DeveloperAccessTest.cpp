/*
 * Feeds optional names and regions to an access value built from a switch and two stored texts,
 * and compares the yes or no that comes back.
 */
#include <gtest/gtest.h>

#include "devtools/DeveloperAccess.h"

TEST(DeveloperAccess, OpensOnlyForTheExactNameAndRegionWithTheEntrySwitchedOn) {
    const DeveloperAccess on{true, "QRV-2024", "Norway"};
    const DeveloperAccess off{false, "QRV-2024", "Norway"};
    struct Case {
        const char* what;
        // A reference, so the rows share `on` and `off` instead of copying them; both have to
        // outlive the table.
        const DeveloperAccess& access;
        std::optional<std::string> name, region;
        bool opens;
    };
    for (const Case& c : {
             Case{"both match", on, "QRV-2024", "Norway", true},
             Case{"the switch off", off, "QRV-2024", "Norway", false},
             Case{"another region", on, "QRV-2024", "Sweden", false},
             Case{"no region chosen", on, "QRV-2024", std::nullopt, false},
             Case{"no name", on, std::nullopt, "Norway", false},
             Case{"another case", on, "qrv-2024", "Norway", false},
             Case{"a longer name", on, "QRV-2024 ", "Norway", false},
         })
        EXPECT_EQ(c.access.Opens(c.name, c.region), c.opens) << c.what;
}

// An empty access value would match every player whose name or region is an empty text.
TEST(DeveloperAccess, AnEmptyAccessValueNeverOpens) {
    // Here and in the next line both inputs equal the stored values, so nothing but the refusal of
    // an empty stored value can make the answer false.
    EXPECT_FALSE((DeveloperAccess{true, "", "Norway"}.Opens("", "Norway")));
    EXPECT_FALSE((DeveloperAccess{true, "QRV-2024", ""}.Opens("QRV-2024", "")));
    EXPECT_FALSE((DeveloperAccess{true, "", ""}.Opens(std::nullopt, std::nullopt)));
}
