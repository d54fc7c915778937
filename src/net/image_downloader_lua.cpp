/*
 * Binds the image downloader and its two record types to Lua. A script fills LoadTask records and
 * passes them to AddDownloadTask, and it gets the finished images as OverTask records, in the done
 * callback or through beenloadedImgs. The batch's collections are bound as fields, so a script can
 * look into them while the batch runs. The order of calls is the class's own: ClearTasks before
 * tasks are added, and SetDownloadCallBacks as well before StartDownLoad.
 */
#include "net/image_downloader_lua.h"

#include "net/image_downloader.h"
#include "platform/lua/lua_bindings.h"

namespace velmor {

namespace {

void RegisterRecords(LuaEnv& env) {
    using LoadTask = ImageDownloader::LoadTask;
    using OverTask = ImageDownloader::OverTask;
    // The quoted names are what scripts write, so renaming one breaks them; that goes for the
    // spelling of srouceByte below as well.
    env.Class<LoadTask>("ImageDownloader.LoadTask")
        .Doc("One image to fetch: its key, the start of its address and its file name.")
        .Constructor<>()
        .Doc("An empty task.")
        .Field("title", &LoadTask::title)
        .Doc("The task's key, unique within a batch.")
        .Field("preUrl", &LoadTask::preUrl)
        .Doc("The start of the download address; the file name follows it.")
        .Field("fileName", &LoadTask::fileName)
        .Doc("The image's relative path, after preUrl and below the cache folder.");
    env.Class<OverTask>("ImageDownloader.OverTask")
        .Doc("An image at hand: the title and file name of its task, and its bytes.")
        .Constructor<>()
        .Doc("An empty image record.")
        .Field("title", &OverTask::title)
        .Doc("The title of the task the image is for.")
        .Field("fileName", &OverTask::fileName)
        .Doc("The image's relative path, as in its task.")
        .Field("srouceByte", &OverTask::srouceByte)
        .Doc("The bytes of the image file.");
}

}  // namespace

void RegisterImageDownloader(LuaEnv& env) {
    // maxDownloadNum is static and ClearTasks leaves it alone, so a value set by a script also
    // holds for later batches. maxFailedNum, isDownloadError and persistentPath are not bound.
    env.Class<ImageDownloader>("ImageDownloader")
        .Doc("Fetches a batch of images through a file cache and hands them over all at once.")
        .Base<Component>()
        .Singleton()
        .Doc("The one image downloader.")
        .StaticField("maxDownloadNum", &ImageDownloader::maxDownloadNum)
        .Doc("How many downloads of a batch run at the same time.")
        .Method("SetDownloadCallBacks", &ImageDownloader::SetDownloadCallBacks)
        .Doc(
            "Sets the done (all images) and failed callbacks, and the settings key for file names.")
        .Method("ClearTasks", &ImageDownloader::ClearTasks)
        .Doc("Starts a new, empty batch; what the previous one still has under way is dropped.")
        .Method("AddDownloadTask", &ImageDownloader::AddDownloadTask)
        .Doc("Adds an image task to the batch; ClearTasks comes first.")
        .Method("StartDownLoad", &ImageDownloader::StartDownLoad)
        .Doc("Runs the batch: drops stale cached files, takes cached images, downloads the rest.")
        .Field("downloadTaskList", &ImageDownloader::downloadTaskList)
        .Doc("The tasks of the batch, in the order they were added.")
        .Field("beenLoadedDic", &ImageDownloader::beenLoadedDic)
        .Doc("The titles of the tasks cached, under way or downloaded.")
        .Field("failedDic", &ImageDownloader::failedDic)
        .Doc("How often each task's download has failed, by title.")
        .Field("beenloadedImgs", &ImageDownloader::beenloadedImgs)
        .Doc("The images at hand, in the order in which they became ready.");
    // The records are registered along with the class, so one call covers the types that its
    // methods and fields pass to scripts.
    RegisterRecords(env);
}

}  // namespace velmor
