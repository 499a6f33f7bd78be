#pragma once

#include <QuorvelPlots/property_page.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>
#include <type_traits>

class QPushButton;
class QTabWidget;

/*!
 * \file property_page_dialog.h
 * \brief PropertyPageDialog, which shows a control's property pages as tabs.
 */

namespace quorvel {

class HostServices;
class PlotControl;

/*!
 * \brief Shows a control's property pages as tabs with "OK", "Cancel" and "Apply", as a
 *        host's design environment does.
 *
 * Apply writes every changed page into the controls and is enabled only while a page has
 * edits; OK applies and closes; Cancel closes without applying. A page that fails to apply
 * (an input error) is reported through the host's message box and shown; the dialog stays
 * open. Buttons carry the object names "OK", "Cancel" and "Apply".
 */
class QUORVEL_EXPORT PropertyPageDialog : public QDialog {
    Q_OBJECT

public:
    /*! \brief An empty dialog; \a host reports pages that fail to apply. */
    explicit PropertyPageDialog(HostServices &host, QWidget *parent = nullptr);
    ~PropertyPageDialog() override;

    /*!
     * \brief Adds \a page as the last tab, titled with its caption; the dialog takes it over.
     *        A page added after setControls() is handed the controls at once.
     */
    template <class Page> Page &addPage(std::unique_ptr<Page> page)
    {
        static_assert(std::is_base_of_v<QWidget, Page> && std::is_base_of_v<PropertyPage, Page>,
                      "a page is a QWidget implementing PropertyPage");
        Page &added = *page;
        PropertyPage &asPage = added;
        QWidget *widget = page.release(); // from here on owned by the tab widget as its Qt child
        insertPage(*widget, asPage);
        return added;
    }

    /*! \brief The number of pages. */
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /*! \brief Page \a index, 0 .. pageCount() - 1, in the order added. */
    PropertyPage &page(int index) const { return *m_pages.at(index); }

    /*! \brief Hands \a controls to every page (PropertyPage::selectionChanged). */
    void setControls(const QList<PlotControl *> &controls);
    /*! \brief The controls given, without those deleted since. */
    QList<PlotControl *> controls() const;

    /*! \brief Applies every changed page (applyChanges, then marks it unchanged). On an
     *         error the host shows its message, errorOccurred carries it, the page stays
     *         changed and is shown, and false is returned. */
    bool applyChanges();

    /*! \brief OK: applies, and closes only when every page applied. */
    void accept() override;

    /*! \brief The tab widget holding the pages. */
    QTabWidget &tabs() const { return *m_tabs; }
    /*! \brief The "OK" button. */
    QPushButton &okButton() const { return *m_ok; }
    /*! \brief The "Cancel" button. */
    QPushButton &cancelButton() const { return *m_cancel; }
    /*! \brief The "Apply" button, enabled while a page has edits. */
    QPushButton &applyButton() const { return *m_apply; }

signals:
    /*! \brief A page failed to apply with \a message; the host's message box shows it too. */
    void errorOccurred(const QString &message);

public:
    /*!
     * \brief A dialog with the pages of \a control, handed the control: the control's own page
     *        (Plot2DProp, Plot2DSProp, Plot2DCProp, Plot3DProp, Plot3DSProp, PropertyPage1 of
     *        Plot3DB, LineScanAngleProp or HistogrammProp; Plot2DN has none), then
     *        WaferInfoProp, which every control has.
     */
    static std::unique_ptr<PropertyPageDialog> forControl(PlotControl &control, HostServices &host,
                                                          QWidget *parent = nullptr);

private:
    void insertPage(QWidget &widget, PropertyPage &page);
    void updateApplyButton();

    HostServices &m_host;
    QList<QPointer<PlotControl>> m_controls;
    QList<PropertyPage *> m_pages; // owned by m_tabs through their widgets
    QList<QWidget *> m_pageWidgets;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_apply = nullptr;
};

} // namespace quorvel
