#pragma once

#include <QuorvelPlots/plot2ds.h>

#include <QString>

/*! \brief A host's own sigma map, which the form promotes from Plot2DS: a caption of its own
 *         on top of the newly placed control. */
class LotSigmaMap : public quorvel::Plot2DS {
public:
    explicit LotSigmaMap(QWidget *parent = nullptr)
        : Plot2DS(parent)
    {
        setPlotCaption(QStringLiteral("Sigma"));
    }
};
