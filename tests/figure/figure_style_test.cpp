/*
 * Checks that figure styles and their names convert both ways, that the names are listed with
 * classic first, and that an empty, capitalised or unknown name raises InvalidArgumentError.
 */
#include <QuorvelPlots/figure_style.h>

#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

TEST(FigureStyle, NamesReadBackAsTheirStyles)
{
    ASSERT_EQ(figureStyleNames().size(), 2u);
    for (const FigureStyle style : {FigureStyle::Classic, FigureStyle::Modern})
        EXPECT_EQ(figureStyleFromName(figureStyleName(style)), style);
    EXPECT_EQ(figureStyleName(FigureStyle::Modern), "modern");
    EXPECT_EQ(figureStyleNames().front(), "classic");
    for (const char *bad : {"", "Modern", "fancy"})
        EXPECT_THROW(figureStyleFromName(bad), InvalidArgumentError) << bad;
}

} // namespace
