/*
 * Joins the selection, camera and store by signals; the connections come before reloadStore(), so
 * that a scene to recall announced while the names load already reaches the camera.
 */
#include "ui/ContentView.h"

ContentView::ContentView(usb::Host& host, scenes::NamesAhead* namesAhead)
    : camera_(host), store_(selection_, camera_), remote_(selection_, camera_) {
    connect(&selection_, &SelectionModel::changed, this, &ContentView::changed);
    connect(&camera_, &CameraControl::changed, this, &ContentView::changed);
    connect(&store_, &StoreActions::changed, this, &ContentView::changed);
    connect(&camera_, &CameraControl::cameraBusyChanged, this, &ContentView::cameraBusyChanged);
    connect(&selection_, &SelectionModel::sceneToRecall, &camera_, &CameraControl::recall);
    selection_.reloadStore(namesAhead);
}
