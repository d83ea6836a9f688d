/*
 * Tells the shared result window which component of a row works out products.
 */
#include "grading/MultiResultWindow.h"

#include "grading/MultiResultItem.h"
#include "platform/GameObject.h"

ResultItem* MultiResultWindow::ItemOf(platform::GameObject& row) const {
    return row.GetComponent<MultiResultItem>();
}
