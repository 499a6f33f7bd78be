#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QList>
#include <QString>

#include <functional>
#include <utility>

/*!
 * \file property_page.h
 * \brief PropertyPage, the interface of the property pages of the controls.
 */

namespace quorvel {

class PlotControl;

/*!
 * \brief A property page, as a host's design environment shows it: the host hands the page
 *        the selected controls, the page marks itself changed on every edit, and the host
 *        asks it to apply its values to the controls.
 *
 * Pages are QWidgets that also implement this interface; PropertyPageDialog hosts a
 * control's pages as tabs with OK, Cancel and Apply.
 */
class QUORVEL_EXPORT PropertyPage {
public:
    virtual ~PropertyPage() = default;

    /*! \brief The caption of the page's tab. */
    virtual QString caption() const = 0;

    /*! \brief The selection changed: the page shows the values of the first of \a controls. */
    virtual void selectionChanged(const QList<PlotControl *> &controls) = 0;

    /*! \brief Writes the page's values into the selected controls. */
    virtual void applyChanges() = 0;

    /*! \brief Whether the page has edits not applied yet. */
    bool isChanged() const { return m_changed; }

    /*! \brief Marks the page changed (every edit does) or not (after applying); tells the
     *         listener, which the hosting dialog uses to enable its Apply button. */
    void setChanged(bool changed)
    {
        m_changed = changed;
        if (m_listener)
            m_listener(changed);
    }
    /*! \brief Sets the function setChanged calls with the new state; replaces the previous. */
    void setChangeListener(std::function<void(bool)> listener) { m_listener = std::move(listener); }

protected:
    /*! \brief An unchanged page without a listener. */
    PropertyPage() = default;
    /*! \brief Copying is left to the pages. */
    PropertyPage(const PropertyPage &) = default;
    /*! \brief Copying is left to the pages. */
    PropertyPage &operator=(const PropertyPage &) = default;

private:
    bool m_changed = false;
    std::function<void(bool)> m_listener;
};

} // namespace quorvel
