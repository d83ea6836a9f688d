/*
 * Tells the shared result window which component of a row works out sums.
 */
#include "grading/AddSubResultWindow.h"

#include "grading/AddSubResultItem.h"
#include "platform/GameObject.h"

ResultItem* AddSubResultWindow::ItemOf(platform::GameObject& row) const {
    return row.GetComponent<AddSubResultItem>();
}
