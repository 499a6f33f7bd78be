#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/host_services.h>

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace quorvel {

class HostServices;
class wafer;

/*!
 * \brief What the options dialogs of the plot controls share: the fixed window "Define Plot
 *        Options" centered on the screen, a frame holding the fields, number fields with their
 *        entry filter and OK check, the "Hide"/"Show" choice of marked sites, the background
 *        rule and the "OK"/"Cancel" buttons.
 *
 * The caller fills the dialog in with SetValues, shows it through HostServices::showModal and
 * reads the values back when Redraw() is true. OK (the default button) checks every field and
 * hides the dialog when all pass, otherwise lists the failing fields in one message "Input
 * Error"; Cancel and Escape hide it without redraw. Child widgets carry object names: the
 * fields as their derived dialogs name them, "optHide", "optShow", "whiteback", "OK",
 * "Cancel".
 */
class PlotOptionsDialog : public QDialog {
    Q_OBJECT

public:
    ~PlotOptionsDialog() override;

    /*! \brief True after OK with valid fields; false at creation and after Cancel. */
    bool Redraw() const { return m_redraw; }

    /*! \brief -1 when "Show" is selected, otherwise 0. */
    qint16 GetMarkeSites() const;

    /*! \brief White (0xFFFFFF) when the control's background was white at SetValues, otherwise
     *         the system button face (0x8000000F). */
    Color GetBackColor() const;

    /*! \brief OK: checks every field; hides the dialog with Redraw() true when all pass,
     *         otherwise shows one message listing every failing field and stays open. */
    void accept() override;

    /*! \brief Cancel (and Escape): no redraw, the data set is dropped, the dialog hides. */
    void reject() override;

protected:
    /*! \brief The open interval a field's value must lie in when OK is pressed. */
    struct Bounds {
        double lo;
        double hi;
    };

    /*! \brief A number field: its text box, its name in messages ("Resolution "), its bounds
     *         (none: not checked at OK), the value given at SetValues, the value taken from
     *         its text and its keystroke rule (none: the entry filter of the number fields). */
    struct NumberField {
        QLineEdit *edit = nullptr;
        QString name;
        std::function<Bounds()> bounds;
        int typingLimit = 0;
        float given = 0.0f;
        float current = 0.0f;
        std::function<void(NumberField &)> rule;
    };

    /*! \brief What a field does on every change of its text: keep the text and store its
     *         value in NumberField::current, or put a text back (putBack()). */
    using EntryRule = std::function<void(NumberField &)>;

    /*! \brief A dialog width × height in 1/1440 inch, with a frame titled \a frameCaption at
     *         (120, 120) of frameWidth × frameHeight. */
    PlotOptionsDialog(HostServices &host, const QString &frameCaption, double width, double height,
                      double frameWidth, double frameHeight, QWidget *parent);

    /*! \brief The frame the fields are placed on (positions relative to it). */
    QGroupBox &frame() const { return *m_frame; }

    /*! \brief A right-aligned number field on the frame at (left, top), width × 285, named
     *         \a objectName; \a name ends with a space ("Resolution "). Without \a rule the
     *         field takes an empty text, a lone "-" (both as 0) and numbers without exponent,
     *         and puts the value given back for any other text. */
    NumberField &addNumberField(const QString &objectName, const QString &name, double left,
                                double top, double width, int typingLimit,
                                std::function<Bounds()> bounds, EntryRule rule = {});
    /*! \brief The same on \a parent (a frame inside the dialog's frame). */
    NumberField &addNumberField(QWidget &parent, const QString &objectName, const QString &name,
                                double left, double top, double width, int typingLimit,
                                std::function<Bounds()> bounds, EntryRule rule = {});

    /*! \brief Writes \a text into the field after a rejected keystroke; the field's rule runs
     *         on it again. A text put back that the rule rejects as well is left standing, so
     *         that a bad value given cannot loop. */
    void putBack(NumberField &field, const QString &text);

    /*! \brief The "Marked Sites:" label and the "Hide" / "Show" options on the frame. */
    void addSiteOptions(double labelTop, double hideTop, double showTop);

    /*! \brief "OK" at (120, top) and "Cancel" at (1440, top), each 1215 × 375. */
    void addButtons(double top);
    /*! \brief "OK" at (okLeft, top) and "Cancel" at (cancelLeft, top), each 1215 × 375. */
    void addButtons(double okLeft, double cancelLeft, double top);

    /*! \brief Whether OK with every field valid asks for a redraw; always by default. */
    virtual bool redrawAfterCheck() { return true; }

    /*! \brief The icon of the "Input Error" message (none unless set). */
    void setMessageIcon(MessageIcon icon) { m_messageIcon = icon; }

    /*! \brief Takes the data set, selects "Show" for a non-zero \a showSites, and ticks the
     *         white-background box when \a backColor is white. */
    void setCommonValues(const wafer &data, qint16 showSites, Color backColor);

    /*! \brief Takes the control's data set (not owned), kept until Cancel. */
    void setDataSet(const wafer &data) { m_data = &data; }
    /*! \brief The data set taken, or null before SetValues and after Cancel. */
    const wafer *dataSet() const { return m_data; }

    /*! \brief Ticks the white-background box when \a backColor is white. */
    void setBackColorGiven(Color backColor);

    /*! \brief Gives \a field the value \a value: stored, kept for putting back, and shown as
     *         plain decimal text, which runs the field's rule. */
    void setFieldValue(NumberField &field, float value);

    /*! \brief The resolution's bounds: 0.001 .. the test diameter / 4 + 1 as a 16-bit integer
     *         (test diameter 0 without a data set). */
    Bounds resolutionBounds() const;

private:
    void filterEntry(NumberField &field);
    QString checkFields() const;

    HostServices &m_host;
    const wafer *m_data = nullptr; // the control's data set, for the test diameter
    bool m_redraw = false;
    MessageIcon m_messageIcon = MessageIcon::None;
    bool m_restoring = false;
    std::vector<std::unique_ptr<NumberField>> m_fields;

    // Children, owned by the dialog.
    QGroupBox *m_frame = nullptr;
    QRadioButton *m_hide = nullptr;
    QRadioButton *m_show = nullptr;
    QCheckBox *m_whiteBack = nullptr;
};

} // namespace quorvel
