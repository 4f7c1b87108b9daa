#include "pages/page_tables.h"

#include "pages/average_page.h"
#include "pages/common_functions_page.h"
#include "pages/conformity_page.h"
#include "pages/indication_error_page.h"
#include "pages/repeatability_page.h"
#include "pages/zero_span_drift_page.h"

namespace tessaril {

std::span<const PageTable* const> calculationPages() {
    static const PageTable* const kPages[] = {
        &repeatability_page::page(), &indication_error_page::page(), &zero_span_drift_page::page(),
        &average_page::page(),       &common_functions_page::page(), &conformity_page::page()};
    return kPages;
}

}  // namespace tessaril
