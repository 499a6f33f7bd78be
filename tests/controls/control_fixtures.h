#pragma once

#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/sample_data.h>

#include <QPushButton>

#include <memory>

namespace quorvel::test {

/*!
 * \brief A control of type \a Control with a recording test host, set up as a newly placed
 *        control, sized in 1/1440 inch and, when \a withSample, loaded with the sample.
 */
template <typename Control> struct ControlFixture {
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::unique_ptr<Control> control = std::make_unique<Control>();

    explicit ControlFixture(bool withSample = true, double widthTwips = 7485,
                            double heightTwips = 5790)
    {
        setUpAsPlaced(*control, host);
        resizeTwips(widthTwips, heightTwips);
        control->show(); // resizes lay a visible control out at once
        if (withSample)
            loadSample(*control);
    }

    void resizeTwips(double widthTwips, double heightTwips)
    {
        control->resize(control->pixels(widthTwips), control->pixels(heightTwips));
    }

    /*! \brief Presses the control's "Plot- Options" button. */
    void optionsButtonClick() { control->optionsButton().click(); }

    /*! \brief How often the draw routine ran: it shows the hourglass once per run. */
    int draws() const { return drawsOn(*host); }
};

} // namespace quorvel::test
