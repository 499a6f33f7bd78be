#pragma once

/*!
 * \file quorvel_plots.h
 * \brief Everything a host needs in one include: the nine controls, the data set with its
 *        statistics and files, the figure kit, the drawing surfaces and the printing API.
 */

#include <QuorvelPlots/quorvel_version.h>

// The data set
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/difference_map.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/site_csv.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_size.h>
#include <QuorvelPlots/wafer_statistics.h>

// Figures: styles, color maps and limits, ticks, the statistics title
#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/color_limits.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/figure_title.h>

// Drawing surfaces and the figure canvas
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/picture_size.h>
#include <QuorvelPlots/plot_surface.h>

// The controls, their host and their persistence
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/headless_host.h>
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>
#include <QuorvelPlots/property_bag.h>
#include <QuorvelPlots/wafer_gallery.h>

// Printing, property pages and the About window
#include <QuorvelPlots/about_window.h>
#include <QuorvelPlots/output_format.h>
#include <QuorvelPlots/plot_document.h>
#include <QuorvelPlots/print_calls.h>
#include <QuorvelPlots/property_page_dialog.h>
#include <QuorvelPlots/version.h>
